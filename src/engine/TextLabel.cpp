/*
 * Copies the label's settings and its node's placement into one text entry of the draw list.
 */
#include "engine/TextLabel.h"

#include "engine/UiLayout.h"

void TextLabel::Draw(DrawList& list, const UiNode& node) const {
    // Empty text still passes when a caret has to show.
    if (text.empty() && !caret) return;
    Color32 col = Color32::From(color * node.tint);
    if (col.a == 0) return;
    DrawText t;
    t.text = text;
    t.fontSize = fontSize;
    t.toScreen = node.toScreen;
    t.rect = node.LocalRect();
    t.alignment = alignment;
    t.color = col;
    t.bold = bold;
    t.wrap = wrap;
    t.caret = caret;
    list.AddText(t);
}
