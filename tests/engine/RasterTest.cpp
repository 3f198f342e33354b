/*
 * Draws shapes with Raster into small textures and judges them by their alpha. With opaque white
 * paint on an empty texture, a texel's alpha is the share of it that the shape covers, so the sum
 * over a texture is the shape's area in texels and can be compared with geometry. Single texels
 * are then probed at edges, corners, caps and joins. Texel (x, y) spans x to x + 1, so its centre
 * lies at x + 0.5. Later tests cover blending, clipping and the Alpha8 format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Raster.h"

namespace {

float Alpha(const Texture& t, int x, int y) { return t.GetPixel32(x, y).a / 255.0f; }

// Adds up the covered area, one texel counting as 1. It walks texels(), which is empty for an
// Alpha8 texture, so it suits RGBA textures only.
float AlphaSum(const Texture& t) {
    float sum = 0;
    for (const Color32& c : t.texels()) sum += c.a / 255.0f;
    return sum;
}

// Shoelace formula: cross products of neighbouring corners, the last paired with the first, then
// halved. The square from (2, 3) to (6, 7) gives -12 + 24 + 28 - 8 = 32, so 16. Dropping the sign
// makes the result the same for both windings.
float PolygonArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

TEST(RasterTest, PolygonCoverageEqualsItsArea) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float expectedArea;  // < 0: the polygon's own area
    };
    // Where a shape leaves the texture the expected area is that of the visible part: the square
    // from x = -8 to 8 is 16 wide, but only 8 by 8 of it lies inside.
    const std::vector<Case> cases = {
        {"aligned square", {{2, 3}, {6, 3}, {6, 7}, {2, 7}}, -1},
        {"square on half texels", {{2.5f, 3.5f}, {6.5f, 3.5f}, {6.5f, 7.5f}, {2.5f, 7.5f}}, -1},
        {"triangle", {{1.3f, 1.1f}, {27.7f, 4.2f}, {9.9f, 29.4f}}, -1},
        {"clockwise triangle", {{9.9f, 29.4f}, {27.7f, 4.2f}, {1.3f, 1.1f}}, -1},
        {"rotated square", {{16, 2}, {30, 16}, {16, 30}, {2, 16}}, -1},
        {"steep sliver", {{10, 1}, {10.4f, 1}, {11.2f, 30}, {10.8f, 30}}, -1},
        // Reaches past every edge of the 32x32 texture: only the part inside counts.
        {"overhanging square", {{-10, -10}, {42, -10}, {42, 42}, {-10, 42}}, 32 * 32},
        {"over the left edge", {{-8, 4}, {8, 4}, {8, 12}, {-8, 12}}, 8 * 8},
        {"over the right edge", {{24, 4}, {40, 4}, {40, 12}, {24, 12}}, 8 * 8},
        {"over the top edge", {{4, 24}, {12, 24}, {12, 40}, {4, 40}}, 8 * 8},
        {"triangle across left and right", {{-20, 10}, {52, 10}, {16, 20}}, -1},
    };
    for (const Case& c : cases) {
        Texture t(32, 32);
        Raster::FillPolygon(t, c.points, Color::white());
        float expected = c.expectedArea;
        if (expected < 0) expected = PolygonArea(c.points);
        if (std::string(c.name) == "triangle across left and right") {
            // Cut at x = 0 and x = 32: a trapezoid-like part of the triangle; compare against a fine
            // sampling.
            expected = 0;
            // 320 by 320 sample points, a tenth of a texel apart, cover the 32x32 texture, so each
            // point inside the triangle stands for 0.01 of a texel.
            for (int y = 0; y < 320; ++y)
                for (int x = 0; x < 320; ++x) {
                    float px = (x + 0.5f) / 10, py = (y + 0.5f) / 10;
                    Vector2 a{-20, 10}, b{52, 10}, d{16, 20};
                    // Positive when r lies to the left of the line from p to q. The corners a, b,
                    // d run counter-clockwise, so a point is inside when no side gives a negative
                    // value.
                    auto side = [](Vector2 p, Vector2 q, Vector2 r) {
                        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
                    };
                    Vector2 p{px, py};
                    if (side(a, b, p) >= 0 && side(b, d, p) >= 0 && side(d, a, p) >= 0) expected += 0.01f;
                }
        }
        // The fixed part of the tolerance allows for alpha being rounded to 1/255 steps along the
        // edges, which weighs most for small shapes.
        EXPECT_NEAR(AlphaSum(t), expected, 0.02f * expected + 0.6f) << c.name;
        for (const Color32& texel : t.texels()) ASSERT_LE(texel.a, 255) << c.name;
    }
}

TEST(RasterTest, PolygonEdgesGetTheirCoverage) {
    Texture t(16, 16);
    Raster::FillPolygon(t, std::vector<Vector2>{{2.5f, 2}, {8, 2}, {8, 6.25f}, {2.5f, 6.25f}},
                        Color::white());
    EXPECT_FLOAT_EQ(Alpha(t, 4, 4), 1.0f);     // inside
    EXPECT_NEAR(Alpha(t, 2, 4), 0.5f, 0.01f);  // half of the texel left of x = 2.5 is outside
    // The top edge at y = 6.25 leaves a quarter of row 6 covered; in the corner texel this
    // combines with the half column to 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(Alpha(t, 4, 6), 0.25f, 0.01f);
    EXPECT_NEAR(Alpha(t, 2, 6), 0.125f, 0.01f);
    // The right edge lies exactly on x = 8, so the texel that starts there gets nothing.
    EXPECT_EQ(Alpha(t, 8, 4), 0.0f);
    EXPECT_EQ(Alpha(t, 1, 4), 0.0f);
    EXPECT_EQ(Alpha(t, 4, 1), 0.0f);
}

TEST(RasterTest, ReversedInnerContourCutsAHole) {
    Texture t(32, 32);
    std::vector<Vector2> outer{{2, 2}, {30, 2}, {30, 30}, {2, 30}};
    std::vector<Vector2> inner{{10, 10}, {10, 22}, {22, 22}, {22, 10}};  // clockwise
    // The inner contour runs against the outer one, so their windings cancel inside it. The area
    // left is 784 - 144 = 640.
    Raster::FillContours(t, {outer, inner}, Color::white());
    EXPECT_EQ(Alpha(t, 16, 16), 0.0f);
    EXPECT_EQ(Alpha(t, 5, 16), 1.0f);
    EXPECT_NEAR(AlphaSum(t), 28 * 28 - 12 * 12, 0.5f);
}

TEST(RasterTest, PolylineHasWidthRoundCapsAndRoundJoins) {
    Texture t(64, 64);
    // An L: right along y = 20, then up along x = 40; 8 texels wide.
    std::vector<Vector2> line{{10, 20}, {40, 20}, {40, 50}};
    Raster::StrokePolyline(t, line, 8, Color::white());
    EXPECT_EQ(Alpha(t, 25, 20), 1.0f);
    EXPECT_EQ(Alpha(t, 25, 23), 1.0f);  // centre 23.5: 3.5 from the line
    EXPECT_EQ(Alpha(t, 25, 25), 0.0f);  // centre 25.5: 5.5 away
    EXPECT_NEAR(Alpha(t, 25, 24), 0.0f, 1e-6f);
    // Round cap: reaches 4 texels past the start, and is round, not square.
    EXPECT_EQ(Alpha(t, 7, 20), 1.0f);
    // The centre (5.5, 20.5) is about 4.53 from the start point, just over half a texel beyond the
    // cap's radius of 4.
    EXPECT_EQ(Alpha(t, 5, 20), 0.0f);
    EXPECT_EQ(Alpha(t, 6, 23), 0.0f);  // a square cap would cover this corner
    // Outer corner of the join is round: (43.5, 16.5) is 4.95 from the corner point.
    EXPECT_EQ(Alpha(t, 43, 16), 0.0f);
    EXPECT_GT(Alpha(t, 42, 17), 0.95f);  // 3.54 from it
    // Two 30x8 bars that share a 4x4 square, a quarter disc outside the join and two half-disc caps.
    float area = 30 * 8 + 30 * 8 - 16 + Mathf::PI * 16 * 0.25f + Mathf::PI * 16;
    EXPECT_NEAR(AlphaSum(t), area, 0.02f * area);
}

TEST(RasterTest, TranslucentLineOverlapsItselfOnce) {
    Texture t(64, 64);
    std::vector<Vector2> loop{{10, 10}, {50, 50}, {50, 10}, {10, 50}};  // crosses itself at (30, 30)
    Raster::StrokePolyline(t, loop, 6, Color(1, 1, 1, 0.5f), true);
    // The whole stroke is blended once. Painting the two crossing segments one after the other
    // would give 0.5 + 0.5 * 0.5 = 0.75 here.
    EXPECT_NEAR(Alpha(t, 30, 30), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(t, 50, 30), 0.5f, 0.01f);  // the closing side
}

TEST(RasterTest, OnePointPolylineIsADot) {
    Texture t(16, 16);
    std::vector<Vector2> dot{{8, 8}};
    Raster::StrokePolyline(t, dot, 6, Color::white());
    EXPECT_EQ(Alpha(t, 8, 8), 1.0f);
    // A single point leaves just the round cap, a disc of radius 3 for a width of 6, with an area
    // of about 28.3.
    EXPECT_NEAR(AlphaSum(t), Mathf::PI * 9, 1.0f);
}

TEST(RasterTest, DiscsRingsAndRoundedRectangles) {
    Texture disc(64, 64);
    Raster::FillCircle(disc, {32, 32}, 20, Color::white());
    EXPECT_NEAR(AlphaSum(disc), Mathf::PI * 400, 2.0f);
    EXPECT_EQ(Alpha(disc, 32, 32), 1.0f);
    EXPECT_EQ(Alpha(disc, 32, 53), 0.0f);

    Texture ring(64, 64);
    Raster::StrokeCircle(ring, {32, 32}, 20, 4, Color::white());
    EXPECT_EQ(Alpha(ring, 32, 32), 0.0f);
    EXPECT_EQ(Alpha(ring, 52, 32), 1.0f);
    // The width of 4 is centred on the radius of 20, so the ring reaches from 18 to 22.
    EXPECT_NEAR(AlphaSum(ring), Mathf::PI * (22 * 22 - 18 * 18), 2.0f);

    Texture box(64, 64);
    Raster::FillRoundedRect(box, {8, 8, 40, 30}, 10, Color::white());
    EXPECT_EQ(Alpha(box, 28, 20), 1.0f);
    EXPECT_EQ(Alpha(box, 8, 8), 0.0f);   // the corner is cut round
    EXPECT_EQ(Alpha(box, 8, 20), 1.0f);  // the straight edges are not
    // Each rounded corner loses a 10x10 square less a quarter disc; the four together lose (4 -
    // pi) * 100, about 86 of the 1200 texels.
    float area = 40 * 30 - (4 - Mathf::PI) * 100;
    EXPECT_NEAR(AlphaSum(box), area, 0.01f * area);

    Texture plain(16, 16);
    Raster::FillRoundedRect(plain, {2.25f, 2, 6, 6}, 0, Color::white());
    // The left edge at 2.25 leaves three quarters of column 2 covered. The missing quarter turns
    // up in column 8, so the total stays 6 * 6.
    EXPECT_NEAR(Alpha(plain, 2, 4), 0.75f, 0.01f);
    EXPECT_NEAR(AlphaSum(plain), 36, 0.05f);
}

TEST(RasterTest, BlendModes) {
    struct Case {
        const char* name;
        Color32 before;
        Color paint;
        RasterBlend blend;
        Color32 after;
    };
    // Colour is stored without being multiplied by alpha, so half red over nothing stays 255 red
    // with alpha 128 and does not darken. Replace ignores what was there: 0.25 * 255 rounds to 64.
    // Erase keeps the colour and scales alpha by one minus the paint's alpha, 200 to 100 in the
    // last case.
    const std::vector<Case> cases = {
        {"over opaque", {0, 0, 255, 255}, Color(1, 0, 0, 0.5f), RasterBlend::Over, {128, 0, 128, 255}},
        {"over transparent keeps the colour",
         {0, 0, 0, 0},
         Color(1, 0, 0, 0.5f),
         RasterBlend::Over,
         {255, 0, 0, 128}},
        {"replace", {0, 0, 255, 255}, Color(1, 0, 0, 0.25f), RasterBlend::Replace, {255, 0, 0, 64}},
        {"erase", {0, 0, 255, 255}, Color(0, 0, 0, 1), RasterBlend::Erase, {0, 0, 255, 0}},
        {"erase half", {0, 0, 255, 200}, Color(0, 0, 0, 0.5f), RasterBlend::Erase, {0, 0, 255, 100}},
    };
    for (const Case& c : cases) {
        Texture t(8, 8);
        t.Fill(c.before);
        // The rectangle covers the whole texture, so the probed texel has full coverage and shows
        // the blend alone.
        Raster::FillRoundedRect(t, {0, 0, 8, 8}, 0, c.paint, c.blend);
        EXPECT_EQ(t.GetPixel32(4, 4), c.after) << c.name;
    }
}

TEST(RasterTest, DrawingMarksTheTextureChangedAndClipsToIt) {
    Texture t(8, 8);
    auto before = t.version();
    Raster::FillCircle(t, {100, 100}, 5, Color::white());  // entirely outside
    EXPECT_EQ(AlphaSum(t), 0.0f);
    Raster::FillCircle(t, {0, 0}, 3, Color::white());
    EXPECT_GT(t.version(), before);
    // The centre sits on the texture's corner, so only a quarter of the disc is visible, about
    // 7.07 texels.
    EXPECT_NEAR(AlphaSum(t), Mathf::PI * 9 / 4, 0.3f);
}

}  // namespace

namespace {

// The same shapes drawn into a white RGBA texture and into an Alpha8 one: the coverage texture must hold
// exactly the alpha the RGBA one gets, for every blend, with shapes drawn over each other.
TEST(RasterTest, CoverageTexturesHoldExactlyTheAlphaOfAWhitePicture) {
    const RasterBlend blends[] = {RasterBlend::Over, RasterBlend::Replace, RasterBlend::Erase};
    for (RasterBlend second : blends) {
        Texture rgba(40, 30), alpha(40, 30, "", TextureFormat::Alpha8);
        for (Texture* t : {&rgba, &alpha}) {
            // The first shape is drawn with Replace in every round, so the blend under test always
            // meets the same picture, with full, partial and zero alpha in it.
            Raster::FillPolygon(*t, std::vector<Vector2>{{1.3f, 2.2f}, {37.1f, 5.7f}, {20.4f, 28.9f}},
                                Color(1, 1, 1, 0.8f), RasterBlend::Replace);
            Raster::FillCircle(*t, {12.3f, 14.6f}, 7.7f, Color(1, 1, 1, 0.6f), second);
            Raster::StrokePolyline(*t, std::vector<Vector2>{{0, 0}, {39, 29}}, 3.3f, Color::white(), false,
                                   second);
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const Color32 a = alpha.GetPixel32(x, y);
                ASSERT_EQ(a.a, rgba.GetPixel32(x, y).a)
                    << static_cast<int>(second) << " at " << x << "," << y;
                // Reading an Alpha8 texel gives white with the stored alpha, but all zeros where
                // the alpha is 0, so an untouched texel reads as transparent black.
                ASSERT_EQ(a, (a.a ? Color32{255, 255, 255, a.a} : Color32{}));
            }
        EXPECT_TRUE(rgba.alphas().empty());
        // Each format fills one of the two arrays and leaves the other empty, so code that walks
        // texels() or alphas() directly has to know the format first.
        EXPECT_EQ(alpha.alphas().size(), 40u * 30u);
        EXPECT_TRUE(alpha.texels().empty());
    }
}

}  // namespace
