/*
 * Draws an image as one convex quad or, for a radial fill, as a fan around the centre. Draw
 * settles the tint, the area and the texture source first, then picks the shape. Both shapes go
 * through AddPolygon, which works out each point's texture coordinate from its place in the full
 * area, so a partial fill cuts the picture instead of squeezing it.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/UiLayout.h"

namespace {

// Ties the full image area to its part of the texture. Dividing by tw and th turns texels into
// 0..1; without a texture both stay 1. An area with no width or height maps to the source's edge
// instead of dividing by zero.
struct Mapping {
    Rect area;    // in the element's space
    Rect source;  // in texels, or 0..1 when there is no texture
    float tw = 1, th = 1;
    Vector2 Uv(Vector2 local) const {
        float fx = area.width > 0 ? (local.x - area.x) / area.width : 0;
        float fy = area.height > 0 ? (local.y - area.y) / area.height : 0;
        return {(source.x + fx * source.width) / tw, (source.y + fy * source.height) / th};
    }
};

void AddPolygon(DrawList& list, const std::shared_ptr<const Texture>& tex, const Affine2& m,
                const Mapping& map, const Vector2* pts, size_t count, Color32 col) {
    DrawVertex v[16];
    count = std::min<size_t>(count, 16);
    for (size_t i = 0; i < count; ++i) v[i] = {m * pts[i], map.Uv(pts[i]), col};
    list.AddFan(tex, v, count);
}

// The point where a ray from the centre at `angle` (radians) leaves the rectangle.
Vector2 Boundary(const Rect& r, float angle) {
    Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    float dx = std::cos(angle), dy = std::sin(angle);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A ray almost parallel to an axis never reaches the sides across it, so a huge distance lets
    // the other pair decide.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::Draw(DrawList& list, const UiNode& node) const {
    Color32 col = Color32::From(color * node.tint);
    if (col.a == 0) return;
    std::shared_ptr<const Texture> tex;
    if (sprite) tex = sprite->texture;
    Mapping map;
    map.area = node.LocalRect();
    if (tex) {
        map.source = sprite->rect;
        map.tw = static_cast<float>(std::max(tex->width(), 1));
        map.th = static_cast<float>(std::max(tex->height(), 1));
        if (preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0) {
            float want = sprite->rect.width / sprite->rect.height;
            Rect& a = map.area;
            // Fits the sprite by shrinking the longer side: a 2:1 sprite in a 300 by 100 area
            // becomes 200 wide and moves in by 50.
            if (a.width > a.height * want) {
                float w = a.height * want;
                a.x += (a.width - w) * 0.5f, a.width = w;
            } else if (a.height > 0) {
                float h = a.width / want;
                a.y += (a.height - h) * 0.5f, a.height = h;
            }
        }
    } else {
        map.source = {0, 0, 1, 1};
    }
    const Rect& a = map.area;
    const float f = type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    if (f <= 0) return;

    if (type == Type::Simple || fillMethod != FillMethod::Radial360) {
        Rect shown = a;
        if (f < 1) {
            if (fillMethod == FillMethod::Horizontal) {
                shown.width = a.width * f;
                // Filling from the far side moves the near edge: width 200 at 0.25 shows the last
                // 50.
                if (fillOrigin == 1) shown.x = a.x + a.width - shown.width;
            } else {
                shown.height = a.height * f;
                if (fillOrigin == 1) shown.y = a.y + a.height - shown.height;
            }
        }
        const Vector2 pts[4] = {{shown.x, shown.y},
                                {shown.x + shown.width, shown.y},
                                {shown.x + shown.width, shown.y + shown.height},
                                {shown.x, shown.y + shown.height}};
        AddPolygon(list, tex, node.toScreen, map, pts, 4, col);
        return;
    }

    // Radial: a fan from the centre along the rectangle's edge, through every corner the hand passes.
    static constexpr float START[4] = {-90, 0, 90, 180};  // degrees for bottom, right, top, left
    const float start = START[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counter-clockwise, so a clockwise fill sweeps negative: a quarter from the top
    // goes from 90 to 0 degrees.
    const float sweep = f * 2 * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
    // At most seven points are used: the centre, the start, four corners and the end.
    Vector2 pts[8];
    size_t n = 0;
    // The centre must come first, since AddFan joins each triangle to the first point. That also
    // covers sweeps past half a turn, whose outline is not convex.
    pts[n++] = {a.x + a.width * 0.5f, a.y + a.height * 0.5f};
    pts[n++] = Boundary(a, start);
    const float cornerAngles[4] = {std::atan2(a.height, a.width), std::atan2(a.height, -a.width),
                                   std::atan2(-a.height, -a.width), std::atan2(-a.height, a.width)};
    // Corners in sweep order: walk the offsets from the start in the sweep's direction.
    float offsets[4];
    for (int i = 0; i < 4; ++i) {
        // Distance from the start to the corner in the sweep's direction, wrapped into one turn.
        // In a square filled clockwise from the top, the top right corner lies at 45 degrees and
        // the top left at -45, which becomes 315.
        float d = (cornerAngles[i] - start) * (fillClockwise ? -1.0f : 1.0f);
        d = std::fmod(d, 2 * Mathf::PI);
        if (d < 0) d += 2 * Mathf::PI;
        offsets[i] = d;
    }
    std::sort(offsets, offsets + 4);
    // Without these corners the fan would cut straight across them. In that same square, half a
    // turn passes the corners at 45 and 135 degrees and leaves out 225 and 315.
    for (float d : offsets)
        if (d > 0 && d < std::fabs(sweep)) pts[n++] = Boundary(a, start + d * (fillClockwise ? -1.0f : 1.0f));
    // At a full fill this lands back on the start point and closes the fan.
    pts[n++] = Boundary(a, start + sweep);
    AddPolygon(list, tex, node.toScreen, map, pts, n, col);
}
