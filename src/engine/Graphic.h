#pragma once
// An interface element that draws: a colour, and whether presses stop at it (raycastTarget). Presses go to
// the topmost raycast target under the pointer; the Button or InputField on it (or on the nearest object
// above it) receives them, and when there is none the press is simply taken (a dialog's background).
#include "engine/DrawList.h"
#include "engine/UiElement.h"

struct UiNode;

class Graphic : public UiElement {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Adds this graphic, already laid out, to the frame. `node.tint` multiplies the colour.
    virtual void Draw(DrawList& list, const UiNode& node) const = 0;
};
