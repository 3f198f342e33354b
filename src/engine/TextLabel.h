#pragma once
// A line or block of UTF-8 text (German umlauts included) in the element's rectangle: font size in the
// canvas's units, colour, alignment, bold, and line breaking at the rectangle's width. The backend lays it
// out with DejaVu Sans. Labels let presses through unless raycastTarget is set.
#include <string>

#include "engine/Graphic.h"

class TextLabel : public Graphic {
  public:
    TextLabel() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    // An input caret after the text (set by the input field that owns the label).
    bool caret = false;

    void Draw(DrawList& list, const UiNode& node) const override;
};
