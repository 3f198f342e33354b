#pragma once
// One frame's picture as the backend draws it: textured triangles and text boxes, back to front, in screen
// pixels (origin bottom-left, y up). The model fills it (SceneRenderer); the backend only uploads textures,
// lays out text and issues the triangles. Vectors keep their capacity, so a warm frame does not allocate.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Affine2.h"
#include "engine/Math.h"
#include "engine/Texture.h"

// Text placement inside a label's rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 across the texture, v from its bottom row up
    Color32 color;
};

struct DrawText {
    std::string_view text;  // UTF-8; points into the label, valid until the scene changes
    float fontSize = 0;     // in the label's own units; the pixel size is fontSize × the scale of `toScreen`
    Affine2 toScreen;       // the label's space to screen pixels
    Rect rect;              // the label's box in its own space (x, y: bottom-left corner)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color32 color;
    bool bold = false;
    bool wrap = true;    // break lines at the box's width (always at '\n')
    bool caret = false;  // draw an input caret after the last character
};

struct DrawCommand {
    enum class Kind { Triangles, Text } kind = Kind::Triangles;
    // Triangles: nullptr fills with the vertex colours. Held, so that the backend's cached copy can tell a
    // texture that is gone from a new one at the same address.
    std::shared_ptr<const Texture> texture;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t textIndex = 0;  // Text: into DrawList::texts
};

class DrawList {
  public:
    Color clearColor = Color::black();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawText> texts;
    std::vector<DrawCommand> commands;

    void Clear();
    // A quad p0..p3 (counter-clockwise from the bottom-left); joins the previous command when it uses the
    // same texture.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const Vector2 (&p)[4], const Vector2 (&uv)[4],
                 Color32 color);
    // A convex polygon as a fan around its first point.
    void AddFan(const std::shared_ptr<const Texture>& texture, const DrawVertex* points, size_t count);
    void AddText(const DrawText& text);
    size_t TriangleCount() const { return indices.size() / 3; }

  private:
    DrawCommand& TrianglesFor(const std::shared_ptr<const Texture>& texture);
};
