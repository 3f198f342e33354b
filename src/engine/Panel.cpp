/*
 * Fills the node's rectangle with one untextured quad, mapping each corner through node.toScreen
 * by itself. A fully transparent colour, as a new panel has, adds nothing to the list.
 */
#include "engine/Panel.h"

#include "engine/UiLayout.h"

void Panel::Draw(DrawList& list, const UiNode& node) const {
    Color32 col = Color32::From(color * node.tint);
    if (col.a == 0) return;
    Rect r = node.LocalRect();
    const Vector2 p[4] = {node.toScreen * Vector2{r.x, r.y}, node.toScreen * Vector2{r.x + r.width, r.y},
                          node.toScreen * Vector2{r.x + r.width, r.y + r.height},
                          node.toScreen * Vector2{r.x, r.y + r.height}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(nullptr, p, uv, col);
}
