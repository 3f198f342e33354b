/*
 * Draws the scenery's sprites in code, writing gradients texel by texel and shapes through Raster.
 * The backdrop and the liquid are passed to PictureWorker::Later as lambdas that return a finished
 * texture, while the three small item pictures are drawn directly in their methods. Random
 * placement in the two large pictures comes from Dice, which starts from a fixed seed in each.
 * Every sprite has its pivot in the middle, and its scale constant relates texels to world units.
 */
#include "hazards/SceneryPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"

namespace {

constexpr float BACKDROP_PPU = 10;  // a soft gradient: linear filtering makes up the detail
constexpr float LIQUID_PPU = 32;
// At this scale a 64-texel picture is 0.64 units wide before the object's own scale.
constexpr float ITEM_PPU = 100;

const Color DEEP{0.055f, 0.075f, 0.16f};  // bottom of the backdrop
const Color HIGH{0.13f, 0.12f, 0.27f};    // top of the backdrop
const Color WATER{0.07f, 0.33f, 0.42f};
const Color RIPPLE{0.55f, 0.85f, 0.9f};

// The pictures' own small generator (xorshift), from a fixed seed.
struct Dice {
    // The seed must not be 0: shifts and XORs of zero stay zero, and every draw would be the same.
    explicit Dice(std::uint32_t seed) : state(seed) {}
    float Unit() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder runs from 0 to 99999, so the result goes from 0 up to 0.99999 and does not
        // reach 1.
        return static_cast<float>(state % 100000u) / 100000.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    std::uint32_t state;
};

// An S-curve from 0 at e0 to 1 at e1, level at both ends; the two must differ, as their distance
// is the divisor. Smooth(0.4, 1, 0.7) has t = 0.5 and gives 0.5.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

std::shared_ptr<Sprite> SceneryPictures::Backdrop() {
    const int w = static_cast<int>(BACKDROP_WIDTH * BACKDROP_PPU),
              h = static_cast<int>(BACKDROP_HEIGHT * BACKDROP_PPU);
    return Sprite::Create(
        PictureWorker::Later(
            w, h, "Backdrop", TextureFormat::Rgba32,
            [w, h] {
                auto tex = std::make_shared<Texture>(w, h, "Backdrop");
                // A vertical gradient, darker towards the sides: one shading factor per column, one colour
                // per row.
                std::vector<float> shade(static_cast<size_t>(w));
                for (int x = 0; x < w; ++x) {
                    // 0 in the middle and 1 at both edges; dividing by w - 1 puts the last column
                    // exactly at 1.
                    const float side =
                        std::fabs(static_cast<float>(x) / static_cast<float>(w - 1) - 0.5f) * 2;
                    // Full brightness up to 0.4, then down to 0.65 at the edge; at 0.7 the factor
                    // is 0.825.
                    shade[static_cast<size_t>(x)] = 1.0f - 0.35f * Smooth(0.4f, 1.0f, side);
                }
                std::vector<Color32>& texels = tex->data();
                for (int y = 0; y < h; ++y) {
                    const Color c =
                        Color::Lerp(DEEP, HIGH, static_cast<float>(y) / static_cast<float>(h - 1));
                    for (int x = 0; x < w; ++x) {
                        const float k = shade[static_cast<size_t>(x)];
                        texels[static_cast<size_t>(y * w + x)] =
                            Color32::From({c.r * k, c.g * k, c.b * k, 1});
                    }
                }
                // A few large, very faint glows, so the dark is not flat.
                Dice dice(7);
                for (int i = 0; i < 7; ++i) {
                    const Vector2 centre{dice.Range(0, static_cast<float>(w)),
                                         dice.Range(0, static_cast<float>(h))};
                    const float radius = dice.Range(15, 35);
                    // Nested discs from large to small: a radius of 30 gives 30, 25, 20, 15, 10
                    // and 5. The centre is painted six times and the rim once, which makes a soft
                    // fall-off.
                    for (int k = 6; k >= 1; --k)
                        Raster::FillCircle(*tex, centre, radius * static_cast<float>(k) / 6.0f,
                                           Color(0.3f, 0.35f, 0.6f, 0.012f));
                }
                tex->MarkChanged();
                return tex;
            }),
        {0.5f, 0.5f}, BACKDROP_PPU);
}

std::shared_ptr<Sprite> SceneryPictures::Liquid() {
    const int w = static_cast<int>(LIQUID_WIDTH * LIQUID_PPU),
              h = static_cast<int>(LIQUID_HEIGHT * LIQUID_PPU);
    return Sprite::Create(
        PictureWorker::Later(
            w, h, "Liquid", TextureFormat::Rgba32,
            [w, h] {
                auto tex = std::make_shared<Texture>(w, h, "Liquid");
                const float fw = static_cast<float>(w), fh = static_cast<float>(h);
                // The water: deepest in the middle, its banks fading into the backdrop. Every row is the
                // same.
                std::vector<Color32>& texels = tex->data();
                for (int x = 0; x < w; ++x) {
                    // The half texel measures from the column's centre, which keeps the left and
                    // right halves mirror images.
                    const float across = std::fabs((static_cast<float>(x) + 0.5f) / fw - 0.5f) * 2;
                    const float body = 1.0f - Smooth(0.7f, 1.0f, across);
                    // The colour factor is lowest, about 0.7, in mid-stream and rises towards 1 at
                    // the banks, while body fades just the alpha.
                    const float depth = 1.0f - 0.3f * (1.0f - across);
                    texels[static_cast<size_t>(x)] =
                        Color32::From({WATER.r * depth, WATER.g * depth, WATER.b * depth, 0.55f * body});
                }
                // Starts at row 1 because row 0 is the finished source.
                for (int y = 1; y < h; ++y)
                    std::copy_n(texels.begin(), w, texels.begin() + static_cast<std::ptrdiff_t>(y) * w);
                // Streaks of light along the flow. Each is drawn again one picture-height above and below, so
                // what leaves the top comes back at the bottom and the picture joins itself seamlessly.
                Dice dice(11);
                auto streak = [&](float x, float y, float len, float bend, float width, Color c) {
                    for (float shift : {-fh, 0.0f, fh}) {
                        // Tests the vertical extent only, widened by the stroke. A streak of
                        // length 50 starting 20 below the top runs past it by 30; its copy shifted
                        // by -fh covers -20 to 30 and supplies that part at the bottom.
                        if (y + shift + len + width < 0 || y + shift - width > fh)
                            continue;  // wholly outside
                        // The sideways offsets swing to one side, back past the start and out
                        // again, giving a slight wave that stays within bend of x.
                        const std::vector<Vector2> points = {{x, y + shift},
                                                             {x + bend, y + shift + len * 0.35f},
                                                             {x - bend * 0.5f, y + shift + len * 0.7f},
                                                             {x + bend * 0.3f, y + shift + len}};
                        Raster::StrokePolyline(*tex, points, width, c);
                    }
                };
                // Broad, faint currents, then short bright glints on top.
                for (int i = 0; i < 34; ++i)
                    streak(dice.Range(0.12f, 0.88f) * fw, dice.Range(0, fh), dice.Range(40, 110),
                           dice.Range(-5, 5), dice.Range(3, 6), RIPPLE.WithAlpha(dice.Range(0.05f, 0.12f)));
                // 0.15 and 0.85 of the width are where across reaches 0.7 and the banks begin to
                // fade, so glints start in water of full body.
                for (int i = 0; i < 40; ++i)
                    streak(dice.Range(0.15f, 0.85f) * fw, dice.Range(0, fh), dice.Range(8, 24),
                           dice.Range(-2, 2), dice.Range(1.2f, 2.2f),
                           RIPPLE.WithAlpha(dice.Range(0.15f, 0.3f)));
                tex->MarkChanged();
                return tex;
            }),
        {0.5f, 0.5f}, LIQUID_PPU);
}

std::shared_ptr<Sprite> SceneryPictures::Bubble() {
    auto tex = std::make_shared<Texture>(64, 64, "Bubble");
    // Faint fill first, then the rim, then two highlights on top. Radius 27 plus the whole 3.5
    // stroke is 30.5, inside the half size of 32, so the rim is not cut off.
    Raster::FillCircle(*tex, {32, 32}, 27, Color(0.6f, 0.85f, 1.0f, 0.12f));
    Raster::StrokeCircle(*tex, {32, 32}, 27, 3.5f, Color(0.7f, 0.9f, 1.0f, 0.7f));
    Raster::FillCircle(*tex, {22, 43}, 6, Color(1, 1, 1, 0.75f));
    Raster::FillCircle(*tex, {41, 21}, 2.5f, Color(1, 1, 1, 0.35f));
    return Sprite::Create(tex, {0.5f, 0.5f}, ITEM_PPU);
}

std::shared_ptr<Sprite> SceneryPictures::Leaf() {
    auto tex = std::make_shared<Texture>(64, 64, "Leaf");
    // Two arcs meeting in points at both ends, along the texture's diagonal.
    std::vector<Vector2> outline;
    const int steps = 24;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= steps; ++i) {
            // The second side runs from the far tip back to the near one, so the outline goes
            // round once instead of crossing itself.
            const float t = static_cast<float>(side == 0 ? i : steps - i) / steps;
            const float swell = std::sin(t * Mathf::PI) * 11.0f * (side == 0 ? 1.0f : -1.0f);
            const Vector2 along{8 + 48 * t, 8 + 48 * t};
            // 0.7071 is about 1/√2, so the shift is at right angles to the diagonal and swell is
            // its true length. Halfway, the point (32, 32) with swell 11 moves to about (24.2,
            // 39.8).
            outline.push_back({along.x - swell * 0.7071f, along.y + swell * 0.7071f});
        }
    Raster::FillPolygon(*tex, outline, Color(0.36f, 0.62f, 0.42f, 0.8f));
    const std::vector<Vector2> vein = {{12, 12}, {52, 52}};
    Raster::StrokePolyline(*tex, vein, 2, Color(0.7f, 0.9f, 0.65f, 0.7f));
    // Begins outside the leaf's tip at (8, 8) and ends where the vein begins.
    const std::vector<Vector2> stem = {{4, 4}, {12, 12}};
    Raster::StrokePolyline(*tex, stem, 2.5f, Color(0.36f, 0.62f, 0.42f, 0.8f));
    return Sprite::Create(tex, {0.5f, 0.5f}, ITEM_PPU);
}

std::shared_ptr<Sprite> SceneryPictures::Mote() {
    auto tex = std::make_shared<Texture>(32, 32, "Mote");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float d =
                Vector2::Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {16, 16});
            // The corners lie farther than 16 from the centre; without the max, pow would get a
            // negative base with a fractional exponent and return NaN. Halfway out, at d = 8, glow
            // is about 0.22.
            const float glow = std::pow(std::max(0.0f, 1.0f - d / 16.0f), 2.2f);
            const float core = d < 3.0f ? 1.0f : 0.0f;
            // The colour is the same everywhere and only alpha shapes the mote. Inside the core,
            // 0.2 is added to the glow's share of at most 0.8.
            tex->SetPixel(x, y, {1.0f, 0.9f, 0.6f, std::min(1.0f, glow * 0.8f + core * 0.2f)});
        }
    return Sprite::Create(tex, {0.5f, 0.5f}, ITEM_PPU);
}
