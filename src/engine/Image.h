#pragma once
// An interface picture: a sprite stretched over the element's rectangle, or a plain colour without one.
// A Filled image shows only `fillAmount` (0..1) of itself: from one side (horizontal, vertical) or as a
// clock hand sweeping around the centre (Radial360), which is how progress bars and timers drain.
#include <memory>

#include "engine/Graphic.h"
#include "engine/Texture.h"

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void Draw(DrawList& list, const UiNode& node) const override;
};
