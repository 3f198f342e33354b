/*
 * Paints the character's pictures into new square textures, working back to front so that later
 * shapes cover earlier ones. Canvas supplies the texture and Finish turns it into a sprite with a
 * centred pivot and one shared scale, so the pictures line up when their objects share a centre.
 * Positions are in texels with y pointing up. The body and the aura are white or close to it
 * because a renderer colours them later; the other pictures carry their final colours.
 */
#include "player/PlayerArt.h"

#include <cmath>
#include <vector>

#include "engine/Raster.h"

namespace {
constexpr Color INK{0.13f, 0.10f, 0.17f, 1};
constexpr float OUTLINE = 5;

std::shared_ptr<Texture> Canvas(int size, const char* name) {
    return std::make_shared<Texture>(size, size, name);
}

// At 144 texels per unit, the 128-texel body picture is about 0.89 world units wide.
std::shared_ptr<Sprite> Finish(std::shared_ptr<Texture> texture) {
    return Sprite::Create(std::move(texture), {0.5f, 0.5f}, PlayerArt::PIXELS_PER_UNIT);
}

Vector2 Centre(int size) { return {size * 0.5f, size * 0.5f}; }

// An ellipse tilted by `degrees`, as a polygon.
std::vector<Vector2> Ellipse(Vector2 c, float rx, float ry, float degrees) {
    const float t = degrees * Mathf::Deg2Rad;
    std::vector<Vector2> points;
    // The 32 corners lie 11.25 degrees apart; the loop stops before i = 32 because that corner
    // would repeat the first.
    for (int i = 0; i < 32; ++i) {
        const float a = Mathf::PI * 2 * static_cast<float>(i) / 32;
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        points.push_back({c.x + x * std::cos(t) - y * std::sin(t), c.y + x * std::sin(t) + y * std::cos(t)});
    }
    return points;
}

std::vector<Vector2> Arc(Vector2 c, float r, float fromDeg, float toDeg) {
    std::vector<Vector2> points;
    // Unlike Ellipse, this includes both ends: 17 points bounding 16 segments.
    for (int i = 0; i <= 16; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / 16) * Mathf::Deg2Rad;
        points.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return points;
}

// A disc in `dark`, lit from the upper left by a slightly smaller disc in `light`.
void ShadedDisc(Texture& t, Vector2 c, float r, Color dark, Color light) {
    Raster::FillCircle(t, c, r, dark);
    // The shift is about 0.105 r, and 0.105 + 0.89 stays just under 1, so the light disc never
    // sticks out of the dark one and the shadow is widest at the lower right.
    Raster::FillCircle(t, {c.x - r * 0.055f, c.y + r * 0.09f}, r * 0.89f, light);
}
}  // namespace

std::shared_ptr<Sprite> PlayerArt::Body() {
    auto t = Canvas(BODY_SIZE, "player_body");
    ShadedDisc(*t, Centre(BODY_SIZE), BODY_RADIUS, {0.78f, 0.78f, 0.83f, 1}, Color::white());
    return Finish(t);
}

std::shared_ptr<Sprite> PlayerArt::Face() {
    auto t = Canvas(BODY_SIZE, "player_face");
    const Vector2 c = Centre(BODY_SIZE);
    // The stroke's radius is 56 - 2.5 + 0.5 = 54: half the outline's width inside the body's edge,
    // then half a texel outwards to cover the rim.
    Raster::StrokeCircle(*t, c, BODY_RADIUS - OUTLINE * 0.5f + 0.5f, OUTLINE, INK);
    Raster::FillPolygon(*t, Ellipse({c.x - 36, c.y + 22}, 8, 5, 50), {1, 1, 1, 0.6f});
    Raster::FillCircle(*t, {c.x - 36, c.y - 16}, 7, {1, 0.42f, 0.55f, 0.45f});
    Raster::FillCircle(*t, {c.x + 36, c.y - 16}, 7, {1, 0.42f, 0.55f, 0.45f});
    // Angles from 205 to 335 degrees pass through 270, the bottom of the circle, which makes the
    // curve a smile.
    Raster::StrokePolyline(*t, Arc({c.x, c.y - 22}, 12, 205, 335), 4, INK);
    return Finish(t);
}

std::shared_ptr<Sprite> PlayerArt::Eye() {
    const int size = 64;
    auto t = Canvas(size, "player_eye");
    const Vector2 c = Centre(size);
    ShadedDisc(*t, c, EYE_RADIUS, {0.84f, 0.86f, 0.92f, 1}, Color::white());
    Raster::StrokeCircle(*t, c, EYE_RADIUS - 1.5f, 3, INK);
    return Finish(t);
}

std::shared_ptr<Sprite> PlayerArt::Iris() {
    const int size = 24;
    auto t = Canvas(size, "player_iris");
    const Vector2 c = Centre(size);
    Raster::FillCircle(*t, c, IRIS_RADIUS, {0.16f, 0.20f, 0.38f, 1});
    Raster::FillCircle(*t, c, IRIS_RADIUS * 0.6f, {0.03f, 0.03f, 0.06f, 1});
    Raster::FillCircle(*t, {c.x + 3.2f, c.y + 3.2f}, 2.6f, Color::white());
    return Finish(t);
}

std::shared_ptr<Sprite> PlayerArt::Dead() {
    auto t = Canvas(BODY_SIZE, "player_dead");
    const Vector2 c = Centre(BODY_SIZE);
    ShadedDisc(*t, c, BODY_RADIUS, {0.55f, 0.57f, 0.63f, 1}, {0.70f, 0.72f, 0.78f, 1});
    Raster::StrokeCircle(*t, c, BODY_RADIUS - OUTLINE * 0.5f + 0.5f, OUTLINE, INK);
    // The template raises the live eye by the same EYE_RISE, so the cross lands where that eye
    // sits. Each arm reaches 30 * 0.55 = 16.5 texels along both axes.
    const Vector2 eye{c.x, c.y + EYE_RISE};
    const float arm = EYE_RADIUS * 0.55f;
    const Vector2 cross1[] = {{eye.x - arm, eye.y - arm}, {eye.x + arm, eye.y + arm}};
    const Vector2 cross2[] = {{eye.x - arm, eye.y + arm}, {eye.x + arm, eye.y - arm}};
    Raster::StrokePolyline(*t, cross1, 7, INK);
    Raster::StrokePolyline(*t, cross2, 7, INK);
    Raster::StrokeCircle(*t, {c.x, c.y - 26}, 6, 3.5f, INK);
    return Finish(t);
}

std::shared_ptr<Sprite> PlayerArt::Aura() {
    auto t = Canvas(BODY_SIZE, "player_aura");
    const Vector2 c = Centre(BODY_SIZE);
    Raster::StrokeCircle(*t, c, BODY_RADIUS + 1, 5, Color::white());
    // The faint band's outer edge, 51 + 3.5, meets the bright ring's inner edge, 57 - 2.5, at
    // 54.5.
    Raster::StrokeCircle(*t, c, BODY_RADIUS - 5, 7, {1, 1, 1, 0.25f});
    return Finish(t);
}
