#pragma once
// Moves the parts of the interface in the top band down, out from under the banner: the screen's top inset,
// plus the banner's height while the banner is marked visible.
#include <vector>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class Transform;

class UnderAdGuiView : public Component {
  public:
    static SingleInstance<UnderAdGuiView> uagv;
    Transform* marginTransform = nullptr;  // none: this object's own
    // Further parts moved by the same margin (the menu's top buttons, the drop-down's resting place).
    std::vector<Transform*> alsoMoved;

    void RecalcTopPosition();
    // The margin last applied, in pixels.
    float topPixels() const { return top_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    float top_ = 0;
};
