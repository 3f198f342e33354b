/*
 * Draws small square icons with raster shapes and keeps each as a shared sprite. The public
 * methods differ only in their number, name and drawing function; Icon looks the number up in the
 * cache and orders a painting when there is none. Painting is left to the picture worker, so a
 * sprite can be handed out before its picture is finished. Coordinates are pixels on a 128 by 128
 * canvas with y growing upwards.
 */
#include "ui/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"

namespace {

constexpr int SIZE = 128;
constexpr float C = SIZE / 2.0f;

// Made at the first call, so an icon can be asked for during start-up without depending on the
// order in which globals are set up.
std::map<int, std::shared_ptr<Sprite>>& cache() {
    static std::map<int, std::shared_ptr<Sprite>> c;
    return c;
}

// The id is the only key: two icons with the same id would share whichever picture was asked for
// first. The drawing may run after this call has returned, so it must not hold references to a
// caller's locals; the ones below capture nothing.
template <class Draw>
std::shared_ptr<Sprite> Icon(int id, const char* name, Draw draw) {
    auto& slot = cache()[id];
    if (!slot)  // drawn on the picture worker, while the menu goes on being built
        slot = Sprite::Create(PictureWorker::Painted(SIZE, SIZE, name, draw));
    return slot;
}

void Highlight(Texture& t, Vector2 at, float radius) {
    Raster::FillCircle(t, at, radius, Color(1, 1, 1, 0.35f));
}

const Color WHITE = Color::white();
const Color SHADE = Color::FromBytes(0xC3, 0xCB, 0xE6);

}  // namespace

// Each of the 8 teeth takes 4 of the 32 points, 11.25 degrees apart: two at radius 54 for the tip,
// then two at 42 for the gap.
std::shared_ptr<Sprite> MenuIcons::Gear() {
    return Icon(0, "GearIcon", [](Texture& t) {
        std::vector<Vector2> outline;
        const int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f * 2 / (teeth * 4);
            const float r = (i % 4 < 2) ? 54.0f : 42.0f;
            outline.push_back({C + r * std::cos(a), C + r * std::sin(a)});
        }
        std::vector<Vector2> hole = Raster::CirclePoints({C, C}, 18, 24);
        // The hole runs against the direction of the outline, so that filling both contours
        // together leaves the middle open.
        std::reverse(hole.begin(), hole.end());
        Raster::FillContours(t, {outline, hole}, WHITE);
    });
}

std::shared_ptr<Sprite> MenuIcons::Speaker() {
    return Icon(1, "SpeakerIcon", [](Texture& t) {
        const std::vector<Vector2> body = {{18, 48}, {42, 48}, {70, 22}, {70, 106}, {42, 80}, {18, 80}};
        Raster::FillPolygon(t, body, WHITE);
        std::vector<Vector2> wave;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points from -0.8 to 0.8 radians, about 46 degrees to each side of level,
            // make an arc that opens towards the speaker's mouth at x 70.
            const float a = -0.8f + i * (1.6f / 12);
            wave.push_back({70 + 30 * std::cos(a), C + 30 * std::sin(a)});
        }
        Raster::StrokePolyline(t, wave, 9, WHITE);
    });
}

std::shared_ptr<Sprite> MenuIcons::Note() {
    return Icon(2, "NoteIcon", [](Texture& t) {
        Raster::FillCircle(t, {42, 32}, 18, WHITE);
        Raster::FillCircle(t, {94, 44}, 18, WHITE);
        // The stems stand at x 58 and 110, just inside the right rims of the heads at 60 and 112,
        // so stroke and head join without a gap.
        const std::vector<Vector2> stemA = {{58, 34}, {58, 108}}, stemB = {{110, 46}, {110, 118}};
        Raster::StrokePolyline(t, stemA, 9, WHITE);
        Raster::StrokePolyline(t, stemB, 9, WHITE);
        const std::vector<Vector2> beam = {{56, 102}, {56, 114}, {112, 124}, {112, 112}};
        Raster::FillPolygon(t, beam, WHITE);
    });
}

std::shared_ptr<Sprite> MenuIcons::Missions() {
    return Icon(3, "MissionsIcon", [](Texture& t) {
        Raster::FillRoundedRect(t, {22, 12, 84, 104}, 12, WHITE);
        const Color ink = Color::FromBytes(0x2F, 0x6B, 0xFF);
        for (int row = 0; row < 3; ++row) {
            // The rows lie at 88, 60 and 32, from top to bottom.
            const float y = 88 - row * 28.0f;
            const std::vector<Vector2> tick = {{34, y}, {42, y - 8}, {54, y + 8}};
            Raster::StrokePolyline(t, tick, 6, Color::FromBytes(0x3D, 0xBE, 0x5A));
            const std::vector<Vector2> line = {{62, y}, {94, y}};
            Raster::StrokePolyline(t, line, 7, ink);
        }
    });
}

std::shared_ptr<Sprite> MenuIcons::LetterTile() {
    return Icon(4, "LetterTileIcon", [](Texture& t) {
        Raster::FillRoundedRect(t, {14, 14, 100, 100}, 20, Color::FromBytes(0xC2, 0x5E, 0x00));
        // The lighter face leaves 8 pixels of the dark tile at the bottom but only 4 at the top,
        // which gives the tile a raised look.
        Raster::FillRoundedRect(t, {20, 22, 88, 88}, 16, Color::FromBytes(0xFF, 0x9A, 0x1F));
        // A bold "A".
        const std::vector<Vector2> a = {{40, 36}, {64, 96}, {88, 36}};
        Raster::StrokePolyline(t, a, 13, WHITE);
        const std::vector<Vector2> bar = {{50, 58}, {78, 58}};
        Raster::StrokePolyline(t, bar, 10, WHITE);
        Highlight(t, {34, 96}, 7);
    });
}

std::shared_ptr<Sprite> MenuIcons::Bag() {
    return Icon(5, "BagIcon", [](Texture& t) {
        std::vector<Vector2> handle;
        for (int i = 0; i <= 16; ++i) {
            const float a = i * 3.14159265f / 16;
            handle.push_back({C + 24 * std::cos(a), 84 + 24 * std::sin(a)});
        }
        // The half circle ends at y 84 and the body drawn next reaches up to 90, so the body
        // covers the feet of the handle.
        Raster::StrokePolyline(t, handle, 9, SHADE);
        Raster::FillRoundedRect(t, {20, 14, 88, 76}, 16, Color::FromBytes(0xFF, 0xC2, 0x1A));
        Raster::FillCircle(t, {C, 52}, 16, Color::FromBytes(0xC9, 0x8A, 0x00));
        Highlight(t, {36, 76}, 8);
    });
}

std::shared_ptr<Sprite> MenuIcons::Gift() {
    return Icon(6, "GiftIcon", [](Texture& t) {
        const Color box = Color::FromBytes(0xE0, 0x4C, 0xF0), ribbon = Color::FromBytes(0xFF, 0xC2, 0x1A);
        Raster::FillRoundedRect(t, {22, 14, 84, 70}, 8, box);
        Raster::FillRoundedRect(t, {16, 78, 96, 24}, 6, Color::FromBytes(0x9A, 0x2B, 0xB0));
        // The ribbon runs from 14 to 102, over the box and the lid, so it has to be drawn after
        // both.
        Raster::FillRoundedRect(t, {56, 14, 16, 88}, 0, ribbon);
        Raster::StrokeCircle(t, {50, 110}, 12, 7, ribbon);
        Raster::StrokeCircle(t, {78, 110}, 12, 7, ribbon);
        Highlight(t, {34, 70}, 7);
    });
}

std::shared_ptr<Sprite> MenuIcons::Tick() {
    return Icon(7, "TickIcon", [](Texture& t) {
        Raster::FillCircle(t, {C, C}, C - 6, Color::FromBytes(0x3D, 0xBE, 0x5A));
        const std::vector<Vector2> tick = {{34, 66}, {56, 44}, {96, 86}};
        Raster::StrokePolyline(t, tick, 14, WHITE);
    });
}

// Sprites still held elsewhere live on through their shared pointers; the next request for an icon
// paints a new one.
void MenuIcons::Clear() { cache().clear(); }
