/*
 * Checks that drawing a sprite and asking which texel lies under a world point agree with each
 * other. The textures store their own coordinates as colours, so an expected texel can be read
 * straight from its position. The fixture puts sprites into a scene, and the tests then either
 * query SpritePoint with a world point or draw into a DrawList through the camera and inspect the
 * vertices. Masked sprites are checked through the composed texture instead, which has to be read
 * after Draw because drawing brings it up to date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteMask.h"
#include "engine/SpritePoint.h"
#include "engine/SpriteRenderer.h"

namespace {

// Every texel says where it is: red = x, green = y.
std::shared_ptr<Texture> CoordinateTexture(int w, int h) {
    // Coordinates are stored in bytes, so they stay unique only up to 256 texels a side; the
    // largest texture here is 128 wide. Alpha is 255 throughout, which lets a lookup that hits the
    // sprite expect an alpha of exactly 1.
    auto t = std::make_shared<Texture>(w, h, "coords");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    return t;
}

class SpriteRendererTest : public CameraFixture {
  protected:
    // The scene's object owns the returned component, so the pointer is good until that object is
    // destroyed. The values are set as local ones and equal world ones as long as the object has
    // no parent.
    SpriteRenderer* MakeSprite(std::shared_ptr<Sprite> sprite, Vector3 position, float degrees,
                               Vector3 scale) {
        auto* r = scene.CreateObject("sprite")->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->transform().localPosition = position;
        r->transform().localRotation = Quaternion::Euler(0, 0, degrees);
        r->transform().localScale = scale;
        return r;
    }
};

TEST_F(SpriteRendererTest, TexelUnderAWorldPointOfARotatedOrMirroredSprite) {
    // 100 x 50 texels at 100 per unit: 1 x 0.5 units, pivot in the middle (50, 25).
    auto sprite = Sprite::Create(CoordinateTexture(100, 50));
    struct Case {
        const char* name;
        float degrees;
        Vector3 scale;
        Vector2 offset;  // world point minus the sprite's position
        // Empty when the point hits no texel.
        std::optional<TexelCoord> texel;
    };
    // The lookup undoes the drawing: subtract the position, turn back, divide by the scale,
    // multiply by 100 and add the pivot. For "mirrored and turned", (-0.005, -0.305) turned back
    // by 90 degrees is (-0.305, 0.005); divided by the scale (-1, 1) it is (0.305, 0.005), which
    // gives 50 + 30.5 and 25 + 0.5, so texel (80, 25).
    const std::vector<Case> cases = {
        // Points half a texel inside, so rounding cannot move them across a texel edge.
        {"plain", 0, {1, 1, 1}, {0.305f, 0.105f}, TexelCoord{80, 35}},
        {"turned a quarter left: local +x points up", 90, {1, 1, 1}, {-0.005f, 0.305f}, TexelCoord{80, 25}},
        {"turned a quarter left: local +y points left", 90, {1, 1, 1}, {-0.205f, 0.005f}, TexelCoord{50, 45}},
        {"turned 30 degrees", 30, {1, 1, 1}, {0.26164f, 0.15683f}, TexelCoord{80, 25}},
        {"mirrored: world right is texture left", 0, {-1, 1, 1}, {0.305f, 0.005f}, TexelCoord{19, 25}},
        {"upside down", 0, {1, -1, 1}, {0.005f, 0.205f}, TexelCoord{50, 4}},
        {"mirrored and doubled", 0, {-2, 1, 1}, {0.61f, 0.005f}, TexelCoord{19, 25}},
        {"mirrored and turned", 90, {-1, 1, 1}, {-0.005f, -0.305f}, TexelCoord{80, 25}},
        {"outside the rectangle", 0, {1, 1, 1}, {0.6f, 0}, std::nullopt},
        {"on the edge counts as outside", 0, {1, 1, 1}, {0.5f, 0}, std::nullopt},
        {"outside once mirrored", 0, {-1, 1, 1}, {0.51f, 0}, std::nullopt},
        {"zero scale has no inside", 0, {0, 1, 1}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Away from the origin, so a lookup that forgot to subtract the sprite's position would
        // fail.
        Vector3 pos{1.25f, -2, 0};
        SpriteRenderer* r = MakeSprite(sprite, pos, c.degrees, c.scale);
        Vector2 world = pos.xy() + c.offset;
        EXPECT_EQ(SpritePoint::TexelAt(*r, world), c.texel) << c.name;
        // The overload taking loose transform values must agree with the one reading them from the
        // renderer.
        EXPECT_EQ(SpritePoint::TexelAt(*sprite, pos, Quaternion::Euler(0, 0, c.degrees), c.scale, world),
                  c.texel)
            << c.name;
        if (c.texel) {
            Color32 t = sprite->texture->GetPixel32(c.texel->x, c.texel->y);
            EXPECT_EQ(t.r, c.texel->x);
            EXPECT_FLOAT_EQ(SpritePoint::AlphaAt(*r, world), 1.0f);
        } else {
            EXPECT_EQ(SpritePoint::AlphaAt(*r, world), 0.0f) << c.name;
        }
        // Takes the sprite out of the scene before the next case makes its own; r must not be used
        // after this.
        scene.DestroyImmediate(r->gameObject());
    }
}

TEST_F(SpriteRendererTest, AtlasRectangleAndParentScaleCount) {
    auto atlas = CoordinateTexture(128, 64);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = atlas;
    // Texel results count from the corner of the whole texture, so this rectangle's origin is
    // added to the position inside the sprite.
    sprite->rect = {64, 32, 40, 20};
    sprite->pivot = {0, 0};  // bottom-left corner
    sprite->pixelsPerUnit = 10;
    auto* parent = scene.CreateObject("parent");
    parent->transform.localScale = {-1, 2, 1};
    SpriteRenderer* r = MakeSprite(sprite, {0, 0, 0}, 0, {1, 1, 1});
    // The local scale has to stay (1, 1, 1) here, so that the parent's mirroring and doubling
    // reach the sprite. The point below then leads back to local (1.05, 0.5), times 10 is (10.5,
    // 5), texel (10, 5) of the rectangle.
    r->transform().SetParent(&parent->transform, false);
    // Local (1.05, 0.5) × parent scale (-1, 2) = world (-1.05, 1).
    EXPECT_EQ(SpritePoint::TexelAt(*r, {-1.05f, 1.0f}), (TexelCoord{64 + 10, 32 + 5}));
}

// What the collision tests read must be what the player sees: sample the drawn quads and ask for the texel.
TEST_F(SpriteRendererTest, TexelLookupInvertsTheDrawing) {
    // An off-centre pivot, at texel (16, 24), shows up errors that a centred one would hide when
    // the sprite is mirrored or flipped.
    auto sprite = Sprite::Create(CoordinateTexture(64, 32), {0.25f, 0.75f}, 40);
    struct Case {
        const char* name;
        float degrees;
        Vector3 scale;
        bool flipX, flipY;
    };
    const std::vector<Case> cases = {
        {"plain", 0, {1, 1, 1}, false, false},     {"turned", 37, {1, 1, 1}, false, false},
        {"mirrored", 0, {-1, 1, 1}, false, false}, {"mirrored, turned", -120, {-1.5f, 0.5f, 1}, false, false},
        {"flipped", 15, {1, 1, 1}, true, false},   {"flipped both", 200, {2, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        SpriteRenderer* r = MakeSprite(sprite, {0.7f, -1.1f, 0}, c.degrees, c.scale);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        DrawList list;
        r->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
        // Stops here on a wrong count, since the corners are indexed below.
        ASSERT_EQ(list.vertices.size(), 4u) << c.name;
        const auto& v = list.vertices;
        for (float s : {0.1f, 0.33f, 0.52f, 0.9f})
            for (float t : {0.05f, 0.4f, 0.77f}) {
                // Corner 0 is the origin, corner 1 lies along s and corner 3 along t. A turned and
                // scaled sprite is still a parallelogram, so the same s and t give matching points
                // in position and in uv.
                Vector2 screen =
                    v[0].position + (v[1].position - v[0].position) * s + (v[3].position - v[0].position) * t;
                Vector2 uv = v[0].uv + (v[1].uv - v[0].uv) * s + (v[3].uv - v[0].uv) * t;
                Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
                auto texel = SpritePoint::TexelAt(*r, world.xy());
                ASSERT_TRUE(texel) << c.name;
                // The sprite fills its texture, so uv times the size is the texel: 0.33 * 64 =
                // 21.12, texel 21. The chosen fractions stay at least a tenth of a texel from an
                // edge, flipped or not, which leaves room for rounding on the way through the
                // camera.
                EXPECT_EQ(texel->x, static_cast<int>(uv.x * 64)) << c.name << " s=" << s << " t=" << t;
                EXPECT_EQ(texel->y, static_cast<int>(uv.y * 32)) << c.name << " s=" << s << " t=" << t;
            }
        scene.DestroyImmediate(r->gameObject());
    }
}

TEST_F(SpriteRendererTest, TintMaterialColourAndCulling) {
    auto sprite = Sprite::Create(CoordinateTexture(10, 10));
    SpriteRenderer* r = MakeSprite(sprite, {0, 0, 0}, 0, {1, 1, 1});
    r->color = Color(1, 0.5f, 1, 0.5f);
    r->sharedMaterial = std::make_shared<Material>();
    r->sharedMaterial->color = Color(255, 0.5f, 1, 1);  // channels above 1 count as 1
    DrawList list;
    r->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    ASSERT_EQ(list.vertices.size(), 4u);
    // Sprite and material colours multiply: green 0.5 * 0.5 * 255 = 63.75 rounds to 64, and alpha
    // 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(list.vertices[0].color, (Color32{255, 64, 255, 128}));

    // The list still holds the four vertices of the first draw, which would spoil the check for
    // emptiness.
    list.Clear();
    r->transform().localPosition = {100, 0, 0};  // far off the screen
    r->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(SpriteRendererTest, MaterialOffsetScrollsThePictureAround) {
    auto sprite = Sprite::Create(CoordinateTexture(10, 10), {0.5f, 0.5f}, 10);
    SpriteRenderer* r = MakeSprite(sprite, {0, 0, 0}, 0, {1, 1, 1});
    r->material().SetFloat("_OffsY", 1.25f);  // wraps to 0.25
    DrawList list;
    r->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    // The picture wraps inside the sprite, so it takes two quads: vertices 0 to 3 for the lower
    // strip and 4 to 7 for the upper one.
    ASSERT_EQ(list.vertices.size(), 8u);
    // The lower three quarters show the texture from 0.25 up; the top quarter starts again at 0.
    EXPECT_FLOAT_EQ(list.vertices[0].uv.y, 0.25f);
    // Vertices 0 and 2 are opposite corners of a strip, so they give the uv at its bottom and at
    // its top.
    EXPECT_FLOAT_EQ(list.vertices[2].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(list.vertices[4].uv.y, 0.0f);
    EXPECT_FLOAT_EQ(list.vertices[6].uv.y, 0.25f);
    // The top of the lower strip meets the bottom of the upper one, leaving no visible seam.
    EXPECT_NEAR(list.vertices[2].position.y, list.vertices[4].position.y, 1e-3f);
}

TEST_F(SpriteRendererTest, MaskShowsTheSpriteOnlyInsideItsOpaqueTexels) {
    // The mask: the left half of a 20 x 20 square is opaque.
    auto maskTexture = std::make_shared<Texture>(20, 20);
    // Columns 10 to 19 are not written and count as transparent, the starting state of a new
    // texture.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) maskTexture->SetPixel32(x, y, {255, 255, 255, 255});
    auto* tile = scene.CreateObject("tile");
    auto* maskObject = scene.CreateObject("mask", &tile->transform);
    auto* mask = maskObject->AddComponent<SpriteMask>();
    // 20 texels at 20 per unit is one unit, the same size and place as the 40-texel pattern below.
    // One mask texel therefore covers two by two pattern texels: pattern column 5 falls on mask
    // column 2, and 35 on 17.
    mask->sprite = Sprite::Create(maskTexture, {0.5f, 0.5f}, 20);

    auto* patternObject = scene.CreateObject("pattern", &tile->transform);
    auto* pattern = patternObject->AddComponent<SpriteRenderer>();
    pattern->sprite = Sprite::Create(CoordinateTexture(40, 40), {0.5f, 0.5f}, 40);
    pattern->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    DrawList list;
    pattern->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    const Texture* masked = pattern->maskedTexture();
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->GetPixel32(5, 20).a, 255);  // left half
    EXPECT_EQ(masked->GetPixel32(35, 20).a, 0);   // right half
    EXPECT_EQ(masked->GetPixel32(5, 20).r, 5);    // colours untouched

    // Moving tile, mask and sprite together keeps the composed picture; moving the mask alone does not.
    auto version = masked->version();
    tile->transform.localPosition = {1, 2, 0};
    pattern->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    EXPECT_EQ(pattern->maskedTexture()->version(), version);
    // Half a unit is 20 pattern texels, so the opaque half moves from columns 0-19 to 20-39.
    // Column 5 now lies beyond the mask's rectangle altogether, which counts as outside.
    maskObject->transform.localPosition = {0.5f, 0, 0};  // now covers the right half of the pattern
    pattern->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    EXPECT_GT(pattern->maskedTexture()->version(), version);
    EXPECT_EQ(pattern->maskedTexture()->GetPixel32(5, 20).a, 0);
    EXPECT_EQ(pattern->maskedTexture()->GetPixel32(25, 20).a, 255);

    // Changing the interaction alone, with nothing moved, must also renew the composed picture.
    pattern->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    pattern->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    EXPECT_EQ(pattern->maskedTexture()->GetPixel32(5, 20).a, 255);
    EXPECT_EQ(pattern->maskedTexture()->GetPixel32(25, 20).a, 0);

    maskObject->SetActive(false);  // no mask in the group: inside shows nothing, outside everything
    pattern->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    pattern->Draw(list, camera->WorldToScreen(), {0, 0, 540, 960});
    EXPECT_EQ(pattern->maskedTexture()->GetPixel32(5, 20).a, 0);
}

}  // namespace
