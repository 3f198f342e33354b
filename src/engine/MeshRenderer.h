#pragma once
// Draws flat-coloured triangles given in the object's local x-y plane (world units), tinted by `color` and
// the material's colour: trigger areas, debug shapes, simple backgrounds.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

class MeshRenderer : public Renderer {
  public:
    std::vector<Vector2> vertices;
    // Three indices into `vertices` per triangle.
    std::vector<std::uint32_t> triangles;
    Color color = Color::white();

    // A quad (two triangles) from four corners given counter-clockwise.
    void SetQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

    void Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) override;
};
