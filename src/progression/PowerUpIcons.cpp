/*
 * Paints the power-up symbols as white shapes at fixed texel positions in a 128 by 128 picture,
 * and puts each on a coloured disc the first time its icon is asked for. Icon takes the colour and
 * the drawing function from the power-up table, so the Draw functions are reached through that
 * table and not by name. Finished icons stay in one shared array until Clear empties it.
 */
#include "progression/PowerUpIcons.h"

#include <array>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"

namespace {

// The centre of the picture, 64 in both directions, and also the radius of the largest circle that
// fits.
constexpr float C = PowerUpIcons::SIZE / 2.0f;
constexpr float STROKE = 11;

// One icon per power-up, drawn at its first use and shared by the column, the boosts panel and the pickups.
std::array<std::shared_ptr<Sprite>, POWER_UP_COUNT>& Icons() {
    // A static inside the function is built at the first call, so the array exists however early
    // an icon is asked for.
    static std::array<std::shared_ptr<Sprite>, POWER_UP_COUNT> icons;
    return icons;
}

}  // namespace

void PowerUpIcons::DrawShield(Texture& t) {
    const std::vector<Vector2> outline = {{64, 104}, {96, 92}, {94, 60}, {84, 40},
                                          {64, 24},  {44, 40}, {34, 60}, {32, 92}};
    Raster::FillPolygon(t, outline, Color::white());
}

void PowerUpIcons::DrawWings(Texture& t) {
    // The left wing, mirrored for the right one.
    const std::vector<Vector2> left = {{60, 62}, {46, 82}, {16, 100}, {22, 86}, {12, 80}, {24, 72},
                                       {14, 64}, {28, 58}, {22, 48},  {42, 48}, {60, 50}};
    std::vector<Vector2> right;
    // Mirroring x to 128 - x turns the outline's direction round, and walking the points backwards
    // turns it back, so both wings run the same way. The last left point {60, 50} becomes the
    // first right one, {68, 50}.
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        right.push_back({PowerUpIcons::SIZE - it->x, it->y});
    Raster::FillPolygon(t, left, Color::white());
    Raster::FillPolygon(t, right, Color::white());
    // The wings end at x 60 and 68, and this circle covers the gap between them.
    Raster::FillCircle(t, {C, 56}, 9, Color::white());
}

void PowerUpIcons::DrawHaste(Texture& t) {
    const std::vector<Vector2> bolt = {{72, 108}, {38, 62}, {60, 62}, {50, 20},
                                       {90, 72},  {66, 72}, {82, 108}};
    Raster::FillPolygon(t, bolt, Color::white());
}

void PowerUpIcons::DrawScoreX2(Texture& t) {
    const std::vector<Vector2> cross1 = {{24, 44}, {52, 80}}, cross2 = {{52, 44}, {24, 80}};
    const std::vector<Vector2> two = {{66, 86},  {74, 96}, {88, 98}, {100, 90},
                                      {100, 76}, {68, 42}, {104, 42}};
    Raster::StrokePolyline(t, cross1, STROKE, Color::white());
    Raster::StrokePolyline(t, cross2, STROKE, Color::white());
    Raster::StrokePolyline(t, two, STROKE, Color::white());
}

void PowerUpIcons::DrawSnail(Texture& t) {
    Raster::FillRoundedRect(t, {18, 30, 88, 16}, 8, Color::white());
    Raster::StrokeCircle(t, {72, 68}, 20, STROKE, Color::white());
    Raster::FillCircle(t, {72, 68}, 6, Color::white());
    // The feelers start at y 44, inside the body, so no gap shows where they join it.
    const std::vector<Vector2> feeler1 = {{26, 44}, {20, 70}}, feeler2 = {{34, 44}, {36, 70}};
    Raster::StrokePolyline(t, feeler1, 5, Color::white());
    Raster::StrokePolyline(t, feeler2, 5, Color::white());
}

Color PowerUpIcons::ColorOf(PowerUpKind kind) { return PowerUps::Of(kind).color; }

std::shared_ptr<Sprite> PowerUpIcons::Icon(PowerUpKind kind) {
    // A reference to the slot, not a copy, so the assignment below fills the shared array. The
    // kind is used as an index without a range check.
    std::shared_ptr<Sprite>& icon = Icons()[static_cast<std::size_t>(kind)];
    if (!icon) {
        const Color disc = ColorOf(kind);
        void (*symbol)(Texture&) = PowerUps::Of(kind).drawSymbol;
        icon = Sprite::Create(
            PictureWorker::Painted(SIZE, SIZE, "PowerUpIcon", [disc, symbol](Texture& texture) {
                // The disc goes first, or it would cover the symbol. Its radius of 62 leaves 2
                // texels free at each side.
                Raster::FillCircle(texture, {C, C}, C - 2, disc);
                symbol(texture);
            }));
    }
    return icon;
}

// Unlike Icon, this keeps nothing: each call paints a new ring, and Clear has no effect on it.
std::shared_ptr<Sprite> PowerUpIcons::Ring() {
    return Sprite::Create(PictureWorker::Painted(SIZE, SIZE, "PowerUpRing", [](Texture& texture) {
        Raster::StrokeCircle(texture, {C, C}, C - 7, 12, Color::white());
    }));
}

void PowerUpIcons::Clear() {
    // Only the array's hold is dropped. A sprite still held elsewhere lives on, and the next Icon
    // call paints a new one.
    for (std::shared_ptr<Sprite>& icon : Icons()) icon.reset();
}
