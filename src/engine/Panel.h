#pragma once
// A group of interface objects that is switched on and off as one (a dialog, a bar). Its rectangle takes
// presses, so buttons of panels below it get none; its colour (clear by default) fills the rectangle.
// Panels stack by sortingOrder among their siblings, then by sibling index.
#include "engine/Graphic.h"

class Panel : public Graphic {
  public:
    Panel() { color = Color::clear(); }

    void Draw(DrawList& list, const UiNode& node) const override;
};
