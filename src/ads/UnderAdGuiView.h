#pragma once
// Moves the parts of the interface in the top band down, out from under the banner: the screen's top inset,
// plus the banner's height while the banner is marked visible.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class Transform;

class UnderAdGuiView : public Component {
  public:
    static SingleInstance<UnderAdGuiView> uagv;
    Transform* marginTransform = nullptr;  // none: this object's own
    // Further parts moved by the same margin (the menu's top buttons).
    std::vector<Transform*> alsoMoved;
    // Told the distance the parts move, in pixels, each time it is worked out: for a part that must do more
    // than move (the drop-down rests above the screen and comes down that much further).
    std::vector<std::function<void(float pixels)>> moveListeners;
    // The parts lay themselves out in the safe area already (below a notch), as the banner does: they move
    // by the banner's height alone. Off: they span the whole screen and move by the inset as well.
    bool partsInSafeArea = true;

    void RecalcTopPosition();
    // The screen's top band last reserved, in pixels from the top edge: the inset, and the banner below it
    // while it is marked visible.
    float topPixels() const { return top_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    float top_ = 0;
};
