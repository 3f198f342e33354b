/*
 * Collects a frame's drawing as vertices, indices, texts and an ordered list of commands. Triangle
 * calls append geometry and lengthen the command that TrianglesFor returns, while each text gets
 * its own command. Commands refer to their share by position, so they stay valid when the vectors
 * grow.
 */
#include "engine/DrawList.h"

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    texts.clear();
    commands.clear();
}

DrawCommand& DrawList::TrianglesFor(const std::shared_ptr<const Texture>& texture) {
    // Only the last command can be extended, which keeps the drawing order: quad, text, quad with
    // one texture makes three commands.
    if (commands.empty() || commands.back().kind != DrawCommand::Kind::Triangles ||
        commands.back().texture != texture) {
        DrawCommand c;
        c.texture = texture;
        c.firstIndex = static_cast<std::uint32_t>(indices.size());
        commands.push_back(c);
    }
    return commands.back();
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const Vector2 (&p)[4],
                       const Vector2 (&uv)[4], Color32 color) {
    // Must come before the indices are pushed, because a new command takes the current index count
    // as its start.
    DrawCommand& c = TrianglesFor(texture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color});
    // Indices count from the start of the whole vertex list: with base 8 they are 8, 9, 10 and 8,
    // 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    c.indexCount += 6;
}

void DrawList::AddFan(const std::shared_ptr<const Texture>& texture, const DrawVertex* points, size_t count) {
    if (count < 3) return;
    DrawCommand& c = TrianglesFor(texture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (size_t i = 0; i < count; ++i) vertices.push_back(points[i]);
    for (size_t i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + static_cast<std::uint32_t>(i));
        indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
    c.indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

void DrawList::AddText(const DrawText& text) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.textIndex = static_cast<std::uint32_t>(texts.size());
    texts.push_back(text);
    commands.push_back(c);
}
