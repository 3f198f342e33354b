/*
 * Builds draw lists from small scenes and checks their commands, vertices and texts as data,
 * without drawing a pixel. The fixture adds one DrawList and one renderer to what CameraFixture
 * provides; a test sets up components, calls Build and reads the list, which a later Build
 * replaces rather than extends. The tests follow the drawing order, the geometry of partly filled
 * images, and particles from emission to expiry. The last one checks that an emitter's random
 * numbers repeat under a seed and stay apart from the shared sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"

namespace {

// Adds up half the absolute cross product of each index triple in the command, so the winding does
// not matter. The result is the covered area only while triangles do not overlap. A 200 x 100
// rectangle cut along its diagonal gives 10000 + 10000 = 20000. The index count must be a multiple
// of three.
float TriangleArea(const DrawList& list, const DrawCommand& c) {
    float area = 0;
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3) {
        Vector2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                d = list.vertices[list.indices[i + 2]].position;
        area += 0.5f * std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
    }
    return area;
}

class SceneRendererTest : public CameraFixture {
  protected:
    SpriteRenderer* Sprite(const std::string& name, const std::shared_ptr<Texture>& t, const char* layer,
                           int order, float z = 0) {
        auto* r = scene.CreateObject(name)->AddComponent<SpriteRenderer>();
        // The leading :: is needed because plain Sprite names this helper inside the fixture.
        r->sprite = ::Sprite::Create(t);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        r->transform().localPosition = {0, 0, z};
        return r;
    }
    DrawList list;
    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, WorldIsSortedByLayerOrderDepthAndPlaceThenTheInterfaceOnTop) {
    // The layer outranks the order, so bg comes first despite its order of 10. The layer "effects"
    // is not in this list, and its sprite is drawn after the listed layers despite its order of
    // -5. Within one layer and order the larger z is drawn first, and near and later, equal in all
    // three, keep their order of creation.
    SortingLayers::Set({"background", "Default", "player"});
    struct Entry {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Each sprite gets a texture of its own, so the draw commands show the order.
    const std::vector<Entry> entries = {
        {"player", "player", 1, 0},     {"far", "Default", 0, 5},   {"bg", "background", 10, 0},
        {"trail", "player", 0, 0},      {"near", "Default", 0, -1}, {"later", "Default", 0, -1},
        {"unlisted", "effects", -5, 0},
    };
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Entry& e : entries) {
        textures.push_back(std::make_shared<Texture>(4, 4, e.name));
        Sprite(e.name, textures.back(), e.layer, e.order, e.z);
    }
    auto* hidden = Sprite("hidden", std::make_shared<Texture>(4, 4, "hidden"), "Default", 0);
    // An inactive object must add no command at all, so its name is absent from the expected
    // order.
    hidden->gameObject()->SetActive(false);
    auto* canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();
    auto* label = scene.CreateObject("label", &canvas->transform())->AddComponent<TextLabel>();
    label->text = "Grüße";

    renderer.Build(scene, list);
    std::vector<std::string> order;
    // The kind is tested first, so the texture is asked for its name only where the command is not
    // text.
    for (const DrawCommand& c : list.commands)
        order.push_back(c.kind == DrawCommand::Kind::Text ? "text" : c.texture->name());
    EXPECT_EQ(order, (std::vector<std::string>{"bg", "far", "near", "later", "trail", "player", "unlisted",
                                               "text"}));
    EXPECT_EQ(list.texts[0].text, "Grüße");
    EXPECT_EQ(list.clearColor, camera->backgroundColor);
}

TEST_F(SceneRendererTest, ImageFillShowsItsShareOfTheRectangle) {
    auto* canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();
    auto* image = scene.CreateObject("bar", &canvas->transform())->AddComponent<Image>();
    image->size = {400, 200};  // 200 x 100 screen pixels
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.5f}, {Image::FillMethod::Horizontal, 1, 0.25f},
        {Image::FillMethod::Vertical, 0, 0.8f},   {Image::FillMethod::Radial360, 2, 0.125f},
        {Image::FillMethod::Radial360, 2, 0.25f}, {Image::FillMethod::Radial360, 0, 0.6f},
        {Image::FillMethod::Radial360, 1, 1.0f},  {Image::FillMethod::Horizontal, 0, 0.0f},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        renderer.Build(scene, list);
        // A fill of 0 may leave the list without commands; the check keeps commands[0] from being
        // read then.
        float area = list.commands.empty() ? 0 : TriangleArea(list, list.commands[0]);
        // A radial fill of a rectangle is a share of the turn, not of the area, except at the corners'
        // angles: check it against the quarter and eighth marks the rectangle's symmetry gives.
        float expected = 200 * 100 * c.amount;
        // An eighth of a turn from the top centre cuts off a triangle with legs of 50, the half
        // height and an equal run along the top edge: 1250, not the 2500 that an eighth of the
        // area would be. A quarter turn does match its share, 100 x 50 = 5000.
        if (c.method == Image::FillMethod::Radial360 && c.amount == 0.125f)
            expected =
                0.5f * 50 * 50;  // from the top centre towards the corner at 45 degrees of a 200 x 100 box
        // The -1 selects the range check below: 0.6 of a turn passes two whole quarters and ends
        // inside the third, so the area lies between 10000 and 15000.
        if (c.method == Image::FillMethod::Radial360 && c.amount == 0.6f) expected = -1;
        if (expected >= 0) {
            EXPECT_NEAR(area, expected, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
        } else {
            EXPECT_GT(area, 200 * 100 * 0.5f);
            EXPECT_LT(area, 200 * 100 * 0.75f);
        }
    }
    // The horizontal half keeps the left side and samples the left half of the picture.
    image->sprite = ::Sprite::Create(std::make_shared<Texture>(8, 8));
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 0.5f;
    renderer.Build(scene, list);
    // One quad and no more; the lines below index its vertices, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(list.vertices.size(), 4u);
    // The whole bar spans x 170 to 370, so its left half ends at 270, where u has reached 0.5.
    EXPECT_NEAR(list.vertices[0].position.x, 170, 1e-3f);
    EXPECT_NEAR(list.vertices[1].position.x, 270, 1e-3f);
    EXPECT_NEAR(list.vertices[1].uv.x, 0.5f, 1e-5f);
}

TEST_F(SceneRendererTest, ParticlesEmitFlyFadeAndClear) {
    Time::SetFixedStep(0.1f);
    auto* o = scene.CreateObject("trail");
    o->transform.localPosition = {1, 2, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->startSpeed = 2;
    ps->direction = {0, -1};
    ps->startLifetime = 1;
    ps->startColor = Color(1, 0.5f, 0, 1);
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.5f);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.position.x, 1, 1e-4f);
        EXPECT_NEAR(p.position.y, 1, 1e-4f);  // 2 units per second downwards for half a second
    }
    o->transform.localPosition = {3, 3, 0};  // world space: the particles stay behind
    ps->Simulate(0.1f);
    EXPECT_NEAR(ps->particles()[0].position.x, 1, 1e-4f);
    renderer.Build(scene, list);
    // Five particles with four vertices each.
    ASSERT_EQ(list.vertices.size(), 20u);
    // At an age of 0.6 s out of 1 s the alpha has dropped, while red stays full.
    EXPECT_LT(list.vertices[0].color.a, 255);  // fading towards the end colour
    EXPECT_EQ(list.vertices[0].color.r, 255);
    // Brings the age to 0.5 + 0.1 + 0.5 = 1.1 s, past the lifetime of 1 s.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);  // lived their second

    // Emission over time, the start speed changed while playing, and clearing.
    ps->emissionRate = 30;
    ps->startSpeed = 0;
    for (int i = 0; i < 10; ++i) scene.Step(0);  // a second at 0.1 s a frame; Start plays on awake
    // 30 a second for one second, with a lifetime just as long. The tolerance of 3 is one frame's
    // worth, for particles emitted or expiring at the edges.
    EXPECT_NEAR(ps->particleCount(), 30, 3);
    for (const auto& p : ps->particles()) EXPECT_EQ(p.velocity, (Vector2{0, 0}));
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Without stopping, the next 0.1 s frame would emit about three new particles.
    ps->Stop();
    scene.Step(0);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(SceneRendererTest, ParticlesRepeatUnderTheSameSeedAndLeaveTheSharedSequenceAlone) {
    // Seeds the shared sequence, makes an emitter, emits 20 particles, and then draws the next
    // shared number as evidence of how far the sequence has moved.
    auto run = [&](std::uint64_t seed, std::uint64_t* nextShared) {
        Random::Seed(seed);
        auto* ps = scene.CreateObject("sparks")->AddComponent<ParticleSystem>();
        ps->spreadAngle = 90;
        ps->shapeRadius = 0.5f;
        ps->Emit(20);
        *nextShared = Random::NextUInt64();
        std::vector<float> xs;
        // The sum folds the random place and the random direction of a particle into one number;
        // the values are copied out before the emitter is destroyed.
        for (const auto& p : ps->particles()) xs.push_back(p.position.x + p.velocity.x);
        scene.DestroyImmediate(ps->gameObject());
        return xs;
    };
    std::uint64_t afterA = 0, afterB = 0, afterC = 0;
    // Declarators are initialised from left to right, so the three runs follow one another and
    // each reseeds first.
    auto a = run(7, &afterA), b = run(7, &afterB), c = run(8, &afterC);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(afterA, afterB);
    Random::Seed(7);
    Random::NextUInt64();  // what the emitter took when it was made; emitting took nothing more
    // Replays seed 7 by hand: one draw for making the emitter, and the second must equal afterA.
    // Had Emit(20) used the shared sequence, afterA would come from further along.
    EXPECT_EQ(Random::NextUInt64(), afterA);
}

}  // namespace
