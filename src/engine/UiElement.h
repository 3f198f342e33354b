#pragma once
// The rectangle of an interface object. Inside a Canvas, an element's pivot sits at the `anchor` point of
// its parent's rectangle (0, 0: the parent's bottom-left corner; 1, 1: its top-right), moved by the
// object's local position and turned and scaled by its local rotation and scale. An object without an
// element passes its parent's rectangle on (moved by its own transform), so grouping objects need none.
// `fill` makes the rectangle follow the parent's, or the canvas's safe area (for children of the canvas).
// Outside any canvas an element is placed by its object's world transform, in world units.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

enum class UiFill { None, Parent, SafeArea };

class UiElement : public Component {
  public:
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    UiFill fill = UiFill::None;
    // Drawing order among siblings inside a canvas (stable by sibling index); outside a canvas the order
    // inside the sorting layer, as for sprites.
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
};
