// The sprite point test on its own: which texel lies under the player for scaled, mirrored, rotated and
// atlas sprites, the strict edges, and the alpha thresholds of the verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "player/ColorPerPixelDetection.h"
#include "player/ColorPerPixelDetectionWithRotation.h"
#include "player/MonsterPerPixelDetectionMultiple.h"
#include "player/PerPixelDetection.h"

namespace {

using Mapping = PerPixelDetection::TexelMapping;

// A 100 × 50 sprite at 100 texels per unit with its pivot at texel (50, 25), placed at (120, 60) of a larger
// atlas texture so that the rectangle's offset shows in every answer.
struct AtlasSprite {
    static constexpr int RX = 120, RY = 60;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(300, 200, "atlas");
    Sprite sprite;
    AtlasSprite(Vector2 pivotTexels = {50, 25}) {
        sprite.texture = texture;
        sprite.rect = {RX, RY, 100, 50};
        sprite.pivot = pivotTexels;
        sprite.pixelsPerUnit = 100;
    }
    Vector2 pivot() const { return PerPixelDetection::GetPivot(sprite); }
};

struct PointCase {
    std::string name;
    Vector3 scale;
    Vector2 player;
    std::optional<TexelCoord> texel;  // relative to the rectangle's corner; none: outside
};

TEST(SpritePointTest, TexelUnderThePlayerForScaledAndMirroredSprites) {
    const std::vector<PointCase> cases = {
        {"right of the pivot", {1, 1, 1}, {0.25f, 0}, TexelCoord{75, 25}},
        {"mirrored by x = -1: the rectangle stays, the texel mirrors",
         {-1, 1, 1},
         {0.25f, 0},
         TexelCoord{25, 25}},
        {"above the pivot", {1, 1, 1}, {0, 0.125f}, TexelCoord{50, 37}},
        {"mirrored by y = -1", {1, -1, 1}, {0, 0.125f}, TexelCoord{50, 12}},
        {"mirrored both ways", {-1, -1, 1}, {0.25f, 0.125f}, TexelCoord{25, 12}},
        {"twice the size", {2, 2, 1}, {0.25f, 0}, TexelCoord{62, 25}},
        {"just inside the right edge", {1, 1, 1}, {0.495f, 0}, TexelCoord{99, 25}},
        {"just inside the left edge", {1, 1, 1}, {-0.495f, 0}, TexelCoord{0, 25}},
        {"on the right edge", {1, 1, 1}, {0.5f, 0}, std::nullopt},
        {"on the left edge", {1, 1, 1}, {-0.5f, 0}, std::nullopt},
        {"on the top edge", {1, 1, 1}, {0, 0.25f}, std::nullopt},
        {"on the bottom edge", {1, 1, 1}, {0, -0.25f}, std::nullopt},
        {"on the mirrored sprite's edge", {-1, 1, 1}, {-0.5f, 0}, std::nullopt},
        {"beside the sprite", {1, 1, 1}, {0.75f, 0}, std::nullopt},
        {"zero width", {0, 1, 1}, {0, 0}, std::nullopt},
        {"zero height", {1, 0, 1}, {0, 0}, std::nullopt},
    };
    AtlasSprite a;
    for (const PointCase& c : cases) {
        auto t = PerPixelDetection::TexelUnder({0, 0, 0}, c.scale, c.player, a.sprite, *a.texture, a.pivot(),
                                               Mapping::SpriteRect);
        ASSERT_EQ(t.has_value(), c.texel.has_value()) << c.name;
        if (t) {
            EXPECT_EQ(*t, (TexelCoord{AtlasSprite::RX + c.texel->x, AtlasSprite::RY + c.texel->y})) << c.name;
        }
    }
}

// Just below a mask's upper edge (a tile seam) the fraction across can be the largest float below 1, whose
// product with the height rounds to the height itself: one row past the texture, read as transparent.
TEST(SpritePointTest, PointsJustInsideTheUpperEdgeReadTheLastRow) {
    for (Mapping mapping : {Mapping::WholeTexture, Mapping::SpriteRect}) {
        auto texture = std::make_shared<Texture>(180, 375, "mask");  // a 10-unit tile at 37.5 texels per unit
        Sprite sprite;
        sprite.texture = texture;
        sprite.rect = {0, 0, 180, 375};
        sprite.pixelsPerUnit = 37.5f;
        int inside = 0;
        // Lower edges of tiles near the screen, where the upper edge is a small number with fine steps.
        for (float base : {-9.99f, -7.31f, -5.3f, -2.08f, 0.37f, 2.9f}) {
            const Vector3 at{0, base, 0};
            float y = base + 10.0f;
            for (int step = 0; step < 600; ++step) {
                y = std::nextafter(y, -100.0f);
                auto t =
                    PerPixelDetection::TexelUnder(at, {1, 1, 1}, {2.4f, y}, sprite, *texture, {}, mapping);
                if (!t) continue;
                ++inside;
                ASSERT_LT(t->y, 375) << "lower edge " << base << ", y " << y;
                ASSERT_GE(t->y, 0);
            }
        }
        EXPECT_GT(inside, 3000);
    }
}

TEST(SpritePointTest, ThePositionShiftsTheRectangle) {
    AtlasSprite a;
    auto t = PerPixelDetection::TexelUnder({10, -4, 3}, {1, 1, 1}, {10.25f, -4}, a.sprite, *a.texture,
                                           a.pivot(), Mapping::SpriteRect);
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (TexelCoord{AtlasSprite::RX + 75, AtlasSprite::RY + 25}));
}

TEST(SpritePointTest, MirroredSpriteWithItsPivotOnTheEdgeKeepsItsRectangle) {
    // Pivot at the lower-left texel corner: mirrored in x the sprite reaches from -1 to 0.
    AtlasSprite a({0, 0});
    auto inside = PerPixelDetection::TexelUnder({0, 0, 0}, {-1, 1, 1}, {-0.25f, 0.25f}, a.sprite, *a.texture,
                                                a.pivot(), Mapping::SpriteRect);
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, (TexelCoord{AtlasSprite::RX + 25, AtlasSprite::RY + 25}));
    EXPECT_FALSE(PerPixelDetection::TexelUnder({0, 0, 0}, {-1, 1, 1}, {0.25f, 0.25f}, a.sprite, *a.texture,
                                               a.pivot(), Mapping::SpriteRect));
}

TEST(SpritePointTest, RotationIsUndoneAroundTheSpritePosition) {
    AtlasSprite a;
    // Turned by 90 degrees the sprite stands upright: a point above its position was right of its pivot.
    // The points sit inside texels, clear of rounding at texel borders.
    const Quaternion rot = Quaternion::Euler(0, 0, 90);
    const Vector3 at{2, 1, 5};
    auto t = PerPixelDetection::TexelUnderRotated(at, rot.Inverse(), {1, 1, 1}, {1.945f, 1.255f, -1},
                                                  a.sprite, *a.texture, a.pivot(), Mapping::SpriteRect);
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (TexelCoord{AtlasSprite::RX + 75, AtlasSprite::RY + 30}));
    EXPECT_FALSE(PerPixelDetection::TexelUnderRotated(at, rot.Inverse(), {1, 1, 1}, {2.4f, 1, -1}, a.sprite,
                                                      *a.texture, a.pivot(), Mapping::SpriteRect))
        << "beside the upright sprite's narrow side is outside";
}

TEST(SpritePointTest, RotateAroundTurnsTheOffsetFromThePivot) {
    const Vector3 p = PerPixelDetection::RotateAround({3, 1, 0}, {1, 1, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
}

TEST(SpritePointTest, MonsterSpritesMapAcrossTheWholeTexture) {
    // The same fractions, 0.75 and 0.5, over a 40 × 20 texture whatever the sprite's rectangle says.
    AtlasSprite a;
    Texture whole(40, 20);
    auto t = PerPixelDetection::TexelUnder({0, 0, 0}, {1, 1, 1}, {0.25f, 0}, a.sprite, whole, a.pivot(),
                                           Mapping::WholeTexture);
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (TexelCoord{30, 10}));
}

TEST(SpritePointTest, PivotIsInWorldUnitsAtScaleOne) {
    AtlasSprite a({50, 25});
    EXPECT_EQ(a.pivot(), (Vector2{0.5f, 0.25f}));
}

TEST(SpritePointTest, AlphaThresholdsAreStrict) {
    EXPECT_FALSE(PerPixelDetection::IsOffLineAlpha(0.5f)) << "exactly half opaque is still line";
    EXPECT_TRUE(PerPixelDetection::IsOffLineAlpha(0.49f));
    EXPECT_FALSE(PerPixelDetection::IsCrashAlpha(0.05f)) << "exactly 5 % opaque is no obstacle";
    EXPECT_TRUE(PerPixelDetection::IsCrashAlpha(0.051f));
}

// The verdicts over real texels: a 1 × 1 sprite centred at the origin whose single texel has the given alpha.
struct AlphaCase {
    std::uint8_t alpha;
    bool offLine, crash;
};

TEST(SpritePointTest, VerdictsOverTexelsEitherSideOfTheThresholds) {
    const std::vector<AlphaCase> cases = {
        {0, true, false},  {12, true, false},  {13, true, true},    // 12/255 < 0.05 < 13/255
        {127, true, true}, {128, false, true}, {255, false, true},  // 127/255 < 0.5 < 128/255
    };
    for (const AlphaCase& c : cases) {
        auto tex = std::make_shared<Texture>(1, 1);
        tex->SetPixel32(0, 0, {255, 255, 255, c.alpha});
        auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 1);
        const Vector2 pivot = PerPixelDetection::GetPivot(*sprite);
        EXPECT_EQ(
            ColorPerPixelDetection::IsOffLine({0, 0, 0}, {1, 1, 1}, {0.1f, 0.1f, -1}, *sprite, *tex, pivot),
            c.offLine)
            << int(c.alpha);
        EXPECT_EQ(ColorPerPixelDetectionWithRotation::IsCrashedWithSprite(
                      {0, 0, 0}, {}, {1, 1, 1}, {0.1f, 0.1f, -1}, *sprite, *tex, pivot),
                  c.crash)
            << int(c.alpha);
        EXPECT_EQ(MonsterPerPixelDetectionMultiple::IsCrashedWithSprite(
                      {0, 0, 0}, {}, {1, 1, 1}, {0.1f, 0.1f, -1}, *sprite, *tex, pivot),
                  c.crash)
            << int(c.alpha);
    }
}

TEST(SpritePointTest, OutsideTheRectangleThereIsNoVerdict) {
    auto tex = std::make_shared<Texture>(1, 1);  // fully transparent: off the line wherever it is read
    auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 1);
    EXPECT_FALSE(ColorPerPixelDetection::IsOffLine({0, 0, 0}, {1, 1, 1}, {3, 0, -1}, *sprite, *tex,
                                                   PerPixelDetection::GetPivot(*sprite)));
}

}  // namespace
