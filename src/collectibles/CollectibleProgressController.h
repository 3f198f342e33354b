#pragma once
// One power-up's on-screen item with its draining bar. The item being shown is the power-up being active;
// its time runs down only while the player moves.
#include <cstdint>

#include "engine/Component.h"

class Image;
class PlayerMotion;

class CollectibleProgressController : public Component {
  public:
    float duration = 10;  // full length of the current activation
    float TimeLeft = 0;
    Image* progressBarImg = nullptr;  // its fill amount shows TimeLeft / duration
    PlayerMotion* gc = nullptr;       // found on the object tagged "GameController" when first needed

    bool ItemActive() const;
    // Shows the item with `time` left of `duration`; the bar starts at time / duration.
    void ActivateItem(float time, float duration);
    void RemoveItem();
    void NewGame();

    // True when the item was hidden during an earlier frame than the current one: the column lets an item go
    // one frame after it was hidden, whichever component happens to update first.
    bool HiddenBeforeThisFrame() const;

  protected:
    void Awake() override;
    void Update() override;

    // 1 at the start, easing to `factor` over the first `transition` seconds and back to 1 over the last.
    float EasedFactor(float factor, float transition) const;

  private:
    void Hide();
    void SetBarFill(float fill);
    bool PlayerMoving();

    std::int64_t hiddenFrame = 0;
};
