#pragma once
// Base of every dialog: a panel switched on to show it and off to hide it, a back-key step each frame, and
// the house look's open and close animation (the world dims, the window grows from 0.92 to 1).
#include <cstdint>
#include <functional>

#include "engine/Component.h"

class Image;
class Transform;

class DialogController : public Component {
  public:
    static constexpr float OPEN_SECONDS = 0.15f;
    static constexpr float CLOSE_SECONDS = 0.1f;
    static constexpr float START_SCALE = 0.92f;
    static constexpr float DIM_ALPHA = 0.55f;

    // The back key closes the dialog (its per-frame step calls Hide).
    bool isCloseOnEsc = true;
    // A dialog that opens on top of this one (the ad privacy form over the settings): while it is open,
    // and in the frame it closes, the back key is its own and this one ignores it.
    const DialogController* above = nullptr;
    // The animated parts, set by the builder: the dimmed world behind and the centred window.
    Image* dim = nullptr;
    Transform* window = nullptr;

    // Switches the panel on. Does not touch the run controller's dialog flag; callers do.
    virtual void Show();
    // Clears the run controller's dialog flag and closes the panel.
    virtual void Hide();
    // Open: shown and not closing. A closing dialog fades out for CLOSE_SECONDS with its panel still on, but
    // it is no longer visible to the game: its buttons do nothing and the report leaves it out.
    bool IsVisible() const;
    // Open, or closed during this frame: a back key pressed this frame belongs to this dialog.
    bool HoldsTheBackKey() const;

    // An operation for one of this dialog's buttons that runs only while the dialog is open, so a press on
    // a fading dialog, or a second press in the frame that closed it, does nothing.
    std::function<void()> WhileOpen(std::function<void()> operation);

    // A scale on top of the open and close animation, below 1 for a window that must shrink to fit the
    // room on screen (under a banner).
    void SetFitScale(float scale);
    float fitScale() const { return fitScale_; }

  protected:
    void Update() final;
    // The per-frame step while the dialog is open: by default, the back key hides it when isCloseOnEsc.
    virtual void Step();
    // Switches the panel off at once, skipping the closing animation.
    void HideAtOnce();
    void SetRunDialogFlag(bool visible);

  private:
    void Animate(float amount);

    bool open_ = false;
    // The back key that opened a dialog (through another dialog's step) must not also act on it.
    std::int64_t shownFrame_ = -1;
    std::int64_t hiddenFrame_ = -1;
    bool closing_ = false;
    float animation_ = 0;  // 0 closed .. 1 open
    float fitScale_ = 1;
};
