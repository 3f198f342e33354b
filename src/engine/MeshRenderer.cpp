/*
 * Moves each triangle's corners to the screen and adds it to the draw list untextured, leaving out
 * those wholly outside the screen.
 */
#include "engine/MeshRenderer.h"

void MeshRenderer::SetQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    vertices = {a, b, c, d};
    // Both triangles share the diagonal from a to c.
    triangles = {0, 1, 2, 0, 2, 3};
}

void MeshRenderer::Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) {
    if (vertices.empty() || triangles.size() < 3) return;
    Color32 col = Color32::From(color * materialColor());
    if (col.a == 0) return;
    const Affine2 m = worldToScreen * ObjectToWorld(transform());
    DrawVertex tri[3];
    Vector2 p[3];
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t index = triangles[i + static_cast<size_t>(k)];
            // An index beyond the vertices drops its triangle; the others are still drawn.
            if (index >= vertices.size()) {
                valid = false;
                break;
            }
            p[k] = m * vertices[index];
            tri[k] = {p[k], {0, 0}, col};
        }
        if (valid && !OutsideScreen(p, 3, screen)) list.AddFan(nullptr, tri, 3);
    }
}
