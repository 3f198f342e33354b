/*
 * Draws the interface's icons and rounded rectangles and shares them through one cache. The six
 * icons stay under ids 0 to 5 until Clear, while rectangles are only watched by weak pointers and
 * go when their last user lets go. A sprite is created straight away but its texels are painted
 * later by PictureWorker, so the painting functions must own copies of what they use. Icon
 * coordinates are texels in a 128 by 128 square, with y growing upwards.
 */
#include "ui/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"

namespace {

// The centre of an icon, 64; radii are written as distances from the edge, so C - 4 is a disc of
// radius 60 with a margin of 4.
constexpr float C = UiIcons::SIZE / 2.0f;

// The key of `rects` is width, height, corner radius, fill, rim colour and rim width, taken after
// rounding, so requests that come out as the same picture share one entry.
struct Cache {
    std::map<int, std::shared_ptr<Sprite>> icons;
    // Held only while something shows them: panels pass through many sizes as they grow, and each size
    // would otherwise stay drawn for good. Panels of one size at one time still share a picture.
    std::map<std::tuple<int, int, int, std::uint32_t, std::uint32_t, int>, std::weak_ptr<Sprite>> rects;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Cache& cache() {
    static Cache c;
    return c;
}

// Red goes in the top byte and alpha in the lowest: bytes FF, C2, 1A with alpha FF give
// 0xFFC21AFF. The parts are widened to unsigned first, because shifting a promoted int by 24 could
// reach its sign bit.
std::uint32_t Packed(Color c) {
    const Color32 p = Color32::From(c);
    return (std::uint32_t{p.r} << 24) | (std::uint32_t{p.g} << 16) | (std::uint32_t{p.b} << 8) | p.a;
}

// A picture `w` by `h` that `draw` paints on a blank texture, drawn on the picture worker while the caller
// goes on (Sprite::Create needs only its size).
template <class Draw>
std::shared_ptr<Texture> Later(const char* name, int w, int h, Draw draw) {
    return PictureWorker::Painted(w, h, name, draw);
}

// The id alone decides which picture comes back: `draw` is used only when the slot is empty, so a
// new icon needs an id not yet taken.
template <class Draw>
std::shared_ptr<Sprite> Icon(int id, const char* name, Draw draw) {
    auto& slot = cache().icons[id];
    if (!slot) slot = Sprite::Create(Later(name, UiIcons::SIZE, UiIcons::SIZE, draw));
    return slot;
}

// A rounded rectangle's sizes in texels: panels are drawn at 2 canvas units per texel.
struct RectTexels {
    int w, h, r, rw;
};

// Halves and rounds each measure: 301 by 100 canvas units become 151 by 50 texels, and a rim of
// 0.9 becomes 0, meaning none. Width and height are at least 2, so a panel of no size still gets a
// valid texture.
RectTexels TexelsOf(Vector2 canvasSize, float cornerRadius, float rimWidth) {
    return {std::max(2, static_cast<int>(std::lround(canvasSize.x / 2))),
            std::max(2, static_cast<int>(std::lround(canvasSize.y / 2))),
            static_cast<int>(std::lround(cornerRadius / 2)), static_cast<int>(std::lround(rimWidth / 2))};
}

// A rounded rectangle `w` by `h` texels with corner radius `r`, and a rim `rw` texels wide when rw > 0.
std::shared_ptr<Sprite> DrawRoundedRect(RectTexels t, Color fill, Color rim) {
    // The names follow the member order of RectTexels. The lambda captures them by value because
    // it may run after this function has returned.
    const auto [w, h, r, rw] = t;
    return Sprite::Create(Later("RoundedRect", w, h, [w, h, r, fill, rim, rw](Texture& texture) {
        const float radius = static_cast<float>(r);
        if (rw > 0) {
            // The whole shape is painted in the rim colour, then a smaller one over it in the
            // fill. At 100 by 50 with radius 12 and rim 2, the inner one is 96 by 46 at (2, 2)
            // with radius 10, which keeps the rim even round the corners. Replace stops the rim
            // colour from showing through a translucent fill.
            Raster::FillRoundedRect(texture, {0, 0, float(w), float(h)}, radius, rim, RasterBlend::Replace);
            Raster::FillRoundedRect(texture, {float(rw), float(rw), float(w - 2 * rw), float(h - 2 * rw)},
                                    std::max(0.0f, radius - rw), fill, RasterBlend::Replace);
        } else {
            Raster::FillRoundedRect(texture, {0, 0, float(w), float(h)}, radius, fill, RasterBlend::Replace);
        }
    }));
}

// One light spot at the top left: the shared highlight of every icon.
void Highlight(Texture& t, Vector2 at, float radius) {
    Raster::FillCircle(t, at, radius, Color(1, 1, 1, 0.35f));
}

}  // namespace

std::shared_ptr<Sprite> UiIcons::Coin() {
    return Icon(0, "CoinIcon", [](Texture& t) {
        Raster::FillCircle(t, {C, C}, C - 4, Color::FromBytes(0xC9, 0x8A, 0x00));
        Raster::FillCircle(t, {C, C}, C - 16, Color::FromBytes(0xFF, 0xC2, 0x1A));
        Raster::StrokeCircle(t, {C, C}, C - 30, 6, Color::FromBytes(0xC9, 0x8A, 0x00, 160));
        Highlight(t, {C - 22, C + 22}, 10);
    });
}

std::shared_ptr<Sprite> UiIcons::Gem() {
    return Icon(1, "GemIcon", [](Texture& t) {
        const Color facet = Color::FromBytes(0x9A, 0x2B, 0xB0), body = Color::FromBytes(0xE0, 0x4C, 0xF0);
        const std::vector<Vector2> outline = {{18, 84}, {40, 110}, {88, 110}, {110, 84}, {64, 14}};
        // The dark outline goes down first and the lighter body inside it, leaving a dark edge;
        // the facet lines come after, or the body would cover them.
        Raster::FillPolygon(t, outline, facet);
        const std::vector<Vector2> inner = {{30, 84}, {46, 102}, {82, 102}, {98, 84}, {64, 30}};
        Raster::FillPolygon(t, inner, body);
        const std::vector<Vector2> table = {{30, 84}, {98, 84}};
        Raster::StrokePolyline(t, table, 5, facet);
        const std::vector<Vector2> left = {{46, 84}, {64, 30}}, right = {{82, 84}, {64, 30}};
        Raster::StrokePolyline(t, left, 4, facet);
        Raster::StrokePolyline(t, right, 4, facet);
        Highlight(t, {48, 94}, 7);
    });
}

std::shared_ptr<Sprite> UiIcons::Cross() {
    return Icon(2, "CrossIcon", [](Texture& t) {
        Raster::FillCircle(t, {C, C}, C - 4, Color::FromBytes(0x2E, 0x37, 0x60));
        const std::vector<Vector2> a = {{40, 40}, {88, 88}}, b = {{40, 88}, {88, 40}};
        Raster::StrokePolyline(t, a, 13, Color::white());
        Raster::StrokePolyline(t, b, 13, Color::white());
    });
}

std::shared_ptr<Sprite> UiIcons::Play() {
    return Icon(3, "PlayIcon", [](Texture& t) {
        // The corners average about (63, 64), so the triangle looks centred although its box
        // reaches further right than left.
        const std::vector<Vector2> triangle = {{40, 22}, {40, 106}, {110, 64}};
        Raster::FillPolygon(t, triangle, Color::white());
    });
}

std::shared_ptr<Sprite> UiIcons::Arrow() {
    return Icon(4, "ArrowIcon", [](Texture& t) {
        // Three quarters of a ring with a head at its end: the "once more" arrow.
        std::vector<Vector2> arc;
        // 37 points from angle 0.5 to 4.9 radians, about 252 degrees, on a circle of radius 38.
        for (int i = 0; i <= 36; ++i) {
            const float a = 0.5f + i * (4.4f / 36);
            arc.push_back({C + 38 * std::cos(a), C + 38 * std::sin(a)});
        }
        Raster::StrokePolyline(t, arc, 16, Color::white());
        const Vector2 end = arc.back();
        const float a = 0.5f + 4.4f;
        // `along` is the direction of travel at the arc's end and `out` points away from the
        // centre. The head is thus 44 texels wide across the stroke, with its tip 26 ahead.
        const Vector2 along{-std::sin(a), std::cos(a)}, out{std::cos(a), std::sin(a)};
        const std::vector<Vector2> head = {end + out * 22, end - out * 22, end + along * 26};
        Raster::FillPolygon(t, head, Color::white());
    });
}

std::shared_ptr<Sprite> UiIcons::Trophy() {
    return Icon(5, "TrophyIcon", [](Texture& t) {
        const Color gold = Color::FromBytes(0xFF, 0xC2, 0x1A), dark = Color::FromBytes(0xC9, 0x8A, 0x00);
        // The handles are full rings drawn first, so that the cup hides their inner parts. The
        // stem reaches 2 texels into the cup and the base 2 into the stem, which leaves no gaps.
        Raster::StrokeCircle(t, {30, 86}, 16, 8, dark);
        Raster::StrokeCircle(t, {98, 86}, 16, 8, dark);
        const std::vector<Vector2> cup = {{28, 112}, {100, 112}, {94, 76}, {76, 56}, {52, 56}, {34, 76}};
        Raster::FillPolygon(t, cup, gold);
        Raster::FillRoundedRect(t, {56, 28, 16, 30}, 4, dark);
        Raster::FillRoundedRect(t, {36, 12, 56, 18}, 6, gold);
        Highlight(t, {46, 96}, 8);
    });
}

std::shared_ptr<Sprite> UiIcons::RoundedRect(Vector2 canvasSize, float cornerRadius, Color fill, Color rim,
                                             float rimWidth) {
    const RectTexels t = TexelsOf(canvasSize, cornerRadius, rimWidth);
    auto& rects = cache().rects;
    // Only entries whose picture is gone are removed, so the map may still exceed 64 while more
    // are in use. This runs before `slot` is taken, since erasing that entry would leave the
    // reference dangling.
    if (rects.size() > 64) std::erase_if(rects, [](const auto& entry) { return entry.second.expired(); });
    // Without a rim its colour is stored as 0, so requests that differ only in an unused rim
    // colour share a picture.
    std::weak_ptr<Sprite>& slot = rects[{t.w, t.h, t.r, Packed(fill), t.rw > 0 ? Packed(rim) : 0u, t.rw}];
    std::shared_ptr<Sprite> sprite = slot.lock();
    if (!sprite) {
        // `sprite` keeps the new picture alive, as `slot` only watches it; the caller must hold
        // the result for it to stay shared.
        sprite = DrawRoundedRect(t, fill, rim);
        slot = sprite;
    }
    return sprite;
}

std::shared_ptr<Sprite> UiIcons::RoundedRectUncached(Vector2 canvasSize, float cornerRadius, Color fill,
                                                     Color rim, float rimWidth) {
    return DrawRoundedRect(TexelsOf(canvasSize, cornerRadius, rimWidth), fill, rim);
}

// Sprites already handed out live on with their holders; the next request draws a new one.
void UiIcons::Clear() {
    cache().icons.clear();
    cache().rects.clear();
}
