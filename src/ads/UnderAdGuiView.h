#pragma once
// Moves a part of the interface down, out from under the banner: the screen's top inset, plus the banner's
// height while the banner is marked visible.
#include "engine/Component.h"
#include "engine/SingleInstance.h"

class Transform;

class UnderAdGuiView : public Component {
  public:
    static SingleInstance<UnderAdGuiView> uagv;
    Transform* marginTransform = nullptr;  // none: this object's own

    void RecalcTopPosition();
    // The margin last applied, in pixels.
    float topPixels() const { return top_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    float top_ = 0;
};
