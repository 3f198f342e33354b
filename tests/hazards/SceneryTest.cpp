/*
 * Drives drifting background items, the scrolling liquid and the built scenery through whole scene
 * frames, then compares their fields and positions with hand-worked numbers. The fixture supplies
 * one scene, camera and run controller, and tests switch the controller's IsMoving to tell drift
 * from scroll. An item needs one frame to initialise itself before a test places it, so that frame
 * is stepped while the run still waits. The last two tests look at what BuildScenery makes:
 * layers, sizes and the seam of the liquid's picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "FreshGlobals.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "hazards/BackgroundItemControl.h"
#include "hazards/IdleController.h"
#include "hazards/LiquidController.h"
#include "hazards/Scenery.h"

namespace {

// A 540 × 960 screen under a camera of orthographic size 8 whose view runs from y = 0 to 16 (x ±4.5), a run
// controller whose moving flag and speed the test sets, and frames of exactly 0.25 s.
class SceneryTest : public ::testing::Test {
  protected:
    static constexpr float STEP = 0.25f;

    // The clock is given the same step that Frames passes to scene.Step, so distances per frame
    // can be worked out by hand. Speed 2 × factor 1.5 gives 3 units a second, or 0.75 a frame.
    SceneryTest() {
        Time::SetFixedStep(STEP);
        Random::Seed(3);
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform.localPosition = {0, 8, -10};
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 8;
        run.controller->speed = 2;
        run.controller->speedFactor = 1.5f;
    }

    BackgroundItemControl* Item(float randSpeed = 0.5f, float runFactor = 1) {
        auto* item = scene.CreateObject("Item")->AddComponent<BackgroundItemControl>();
        item->randSpeed = randSpeed;
        item->runFactor = runFactor;
        return item;
    }
    // An item past its first frame that does not drift: only the scroll moves it.
    BackgroundItemControl* StillItem(float runFactor = 1) {
        BackgroundItemControl* item = Item(0, runFactor);
        Frames(1);
        // The first frame may vary the speed it was given, as 0.5 may end anywhere from 0.45 to
        // 0.55, so the zero is set again once that frame is over.
        item->randSpeed = 0;
        return item;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(STEP);
    }
    static Vector3 At(const BackgroundItemControl* item) { return item->transform().position(); }

    // Declared before the scene and the controller, so it is built first and destroyed last.
    FreshGlobals fresh;
    Scene scene;
    IdleController run{scene};
    Camera* camera = nullptr;
};

TEST_F(SceneryTest, FirstFrameWidensTheScreenAreaAndPlacesTheItemInside) {
    BackgroundItemControl* item = Item();
    Frames(1);
    EXPECT_FALSE(item->isNotInitialized);
    // 25 % of the width beyond the left edge; then 25 % of the already widened area beyond the right.
    EXPECT_FLOAT_EQ(item->minp.x, -6.75f);
    // The left edge is -4.5 - 0.25 × 9 = -6.75. The area is then 11.25 wide, so the right edge is
    // 4.5 + 0.25 × 11.25 = 7.3125.
    EXPECT_FLOAT_EQ(item->maxp.x, 7.3125f);
    EXPECT_FLOAT_EQ(item->minp.y, 0.0f);
    EXPECT_FLOAT_EQ(item->maxp.y, 16.0f);
    EXPECT_GE(item->randSpeed, 0.45f);
    EXPECT_LE(item->randSpeed, 0.55f);
    const Vector3 p = At(item);
    // The margin of 0.2 leaves room for one frame of drift, at most 0.55 × 0.25 = 0.1375.
    EXPECT_GE(p.x, -6.75f - 0.2f);
    EXPECT_LE(p.x, 7.3125f + 0.2f);
    EXPECT_GE(p.y, -0.2f);
    EXPECT_LE(p.y, 16.2f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST_F(SceneryTest, WhileTheRunWaitsItemsDriftButDoNotScroll) {
    BackgroundItemControl* item = Item(0.5f);
    Frames(1);
    for (int i = 0; i < 20; ++i) {
        const Vector3 before = At(item);
        Frames(1);
        const float moved = Vector3::Distance(before, At(item));
        EXPECT_GT(moved, 0.0f) << "frame " << i;
        // One frame covers at most the speed times the step, about 0.5 × 0.25 = 0.125 units; the
        // 1e-5 absorbs rounding.
        EXPECT_LE(moved, item->randSpeed * STEP + 1e-5f) << "frame " << i;
    }
    EXPECT_EQ(item->offset, 0.0f);
}

TEST_F(SceneryTest, WhileTheRunMovesItemsScrollAtTheirShareOfTheWorldsSpeed) {
    struct Case {
        float runFactor;
        float perFrame;  // speed 2 × factor 1.5 × 0.25 s × runFactor
    };
    for (const Case& c : std::vector<Case>{{1, 0.75f}, {0.5f, 0.375f}, {0.25f, 0.1875f}}) {
        SCOPED_TRACE(c.runFactor);
        // The previous case left the run moving. Stopping it keeps the initialising frame from
        // adding scroll, so offset starts at 0.
        run.controller->IsMoving = false;
        BackgroundItemControl* item = StillItem(c.runFactor);
        item->transform().SetPosition({1, 14, 0});
        const float targetY = item->nextPos.y;
        run.controller->IsMoving = true;
        Frames(4);
        EXPECT_FLOAT_EQ(At(item).y, 14 - 4 * c.perFrame);
        EXPECT_FLOAT_EQ(At(item).x, 1.0f);
        EXPECT_FLOAT_EQ(item->offset, -4 * c.perFrame);
        EXPECT_FLOAT_EQ(item->nextPos.y, targetY - 4 * c.perFrame) << "the target scrolls with the item";
        scene.DestroyImmediate(item->gameObject());
    }
}

TEST_F(SceneryTest, AnItemBelowTheZeroLineReappearsAtScreenHeightWithANewTarget) {
    // The reappearing height is the view's height, not its top: with the camera lower the two differ.
    for (float cameraY : {8.0f, 5.0f}) {
        SCOPED_TRACE(cameraY);
        // With the camera at 5 the view runs from -3 to 13, yet the item must still return at 16.
        camera->transform().SetPosition({0, cameraY, -10});
        BackgroundItemControl* item = StillItem();
        item->transform().SetPosition({2, -1.5f, 0});
        run.controller->IsMoving = true;
        Frames(1);  // scrolls 0.75 to y = -2.25
        const Vector3 p = At(item);
        EXPECT_FLOAT_EQ(p.y, 16.0f);
        EXPECT_GE(p.x, item->minp.x);
        EXPECT_LE(p.x, item->maxp.x);
        // The return forgets the scroll so far, so the new target lies in the unshifted area.
        EXPECT_EQ(item->offset, 0.0f);
        EXPECT_GE(item->nextPos.y, item->minp.y);
        EXPECT_LE(item->nextPos.y, item->maxp.y);
        run.controller->IsMoving = false;
        scene.DestroyImmediate(item->gameObject());
    }
}

// The limit is strict: y must be less than -2 before the item is moved. The run waits and the item
// does not drift, so y can be compared exactly.
TEST_F(SceneryTest, AnItemExactlyTwoBelowTheZeroLineStays) {
    BackgroundItemControl* item = StillItem();
    item->transform().SetPosition({2, -2, 0});
    Frames(1);
    EXPECT_EQ(At(item).y, -2.0f);
}

TEST_F(SceneryTest, PassingItsTargetPicksANewOneShiftedByTheScrollSoFar) {
    // At about 1 unit a second the item can move about 0.25 in a frame, more than the 0.141 from
    // (0.1, 0.1) to the origin.
    BackgroundItemControl* item = Item(1.0f);
    Frames(1);
    // Heading for the origin, which it passes within a frame; the scroll so far shifts the new target down.
    item->transform().SetPosition({0.1f, 0.1f, 0});
    item->nextPos = {};
    item->offset = -3;
    Frames(1);
    const Vector3 target = item->nextPos;
    EXPECT_NE(target, Vector3{});
    EXPECT_GE(target.x, item->minp.x);
    EXPECT_LE(target.x, item->maxp.x);
    EXPECT_GE(target.y, -3 + item->minp.y);
    EXPECT_LE(target.y, -3 + item->maxp.y);
}

TEST_F(SceneryTest, LiquidFlowsAtATenthOfTheRunsSpeedAndWrapsRound) {
    GameObject* strip = scene.CreateObject("Liquid");
    auto* renderer = strip->AddComponent<SpriteRenderer>();
    auto shared = std::make_shared<Material>("Water");
    renderer->sharedMaterial = shared;
    GameObject* other = scene.CreateObject("Other");
    other->AddComponent<SpriteRenderer>()->sharedMaterial = shared;
    // Added after the renderer has its material, because m is checked straight away, before a
    // frame has run.
    auto* liquid = strip->AddComponent<LiquidController>();
    ASSERT_NE(liquid->m, nullptr);
    EXPECT_NE(liquid->m, shared.get()) << "the liquid scrolls its own copy of the material";

    run.controller->speedFactor = 2.5f;  // 0.25 s × 2 × 2.5 × 0.1 = 0.125 a frame
    Frames(3);
    EXPECT_EQ(liquid->offs, 0.0f) << "standing still while the run waits";
    run.controller->IsMoving = true;
    struct Expect {
        int frames;
        float offs;
    };
    // Frames add up across the rows: 3 make 0.375, 7 make 0.875, the eighth reaches 1 and wraps to
    // 0, and two more give 0.25.
    for (const Expect& e : std::vector<Expect>{{3, 0.375f}, {4, 0.875f}, {1, 0.0f}, {2, 0.25f}}) {
        Frames(e.frames);
        EXPECT_FLOAT_EQ(liquid->offs, e.offs);
        EXPECT_FLOAT_EQ(liquid->m->GetFloat("_OffsY"), e.offs);
    }
    EXPECT_EQ(shared->GetFloat("_OffsY"), 0.0f);
    run.controller->IsMoving = false;
    Frames(2);
    EXPECT_FLOAT_EQ(liquid->offs, 0.25f);
}

TEST_F(SceneryTest, BuiltSceneryLiesBehindEverythingAroundTheView) {
    const Scenery s = BuildScenery(scene, camera);
    ASSERT_NE(s.background, nullptr);
    ASSERT_NE(s.liquid, nullptr);
    EXPECT_GE(s.items.size(), 5u);
    EXPECT_EQ(s.background->transform.position().x, 0.0f);
    EXPECT_EQ(s.background->transform.position().y, 8.0f);
    for (const SpriteRenderer* r : scene.FindObjectsOfType<SpriteRenderer>()) {
        SCOPED_TRACE(r->gameObject()->name);
        ASSERT_NE(r->sprite, nullptr);
        EXPECT_EQ(r->sortingLayerName, "Background");
        EXPECT_LT(r->sortingOrder, -900);
    }
    // The pictures cover the view with room for the camera's pan (at most 9/8 of a unit each way).
    const Rect view = camera->ViewRect();
    for (const GameObject* big :
         {s.background->transform.Find("Backdrop")->gameObject(), s.liquid->gameObject()}) {
        const Vector2 size = big->GetComponent<SpriteRenderer>()->size();
        EXPECT_GE(size.y, view.height) << big->name;
    }
    EXPECT_GE(
        s.background->transform.Find("Backdrop")->gameObject()->GetComponent<SpriteRenderer>()->size().x,
        view.width + 2 * 1.125f + 1.125f);

    Frames(2);
    for (const BackgroundItemControl* item : s.items) EXPECT_FALSE(item->isNotInitialized);
}

TEST_F(SceneryTest, TheLiquidPictureJoinsItselfTopToBottom) {
    const Scenery s = BuildScenery(scene, camera);
    const Texture& tex = *s.liquid->gameObject()->GetComponent<SpriteRenderer>()->sprite->texture;
    // Across the seam the picture changes no more than between any two neighbouring rows inside it.
    auto rowStep = [&](int a, int b) {
        // Holds the largest difference in a single channel over all columns, so one differing
        // pixel is enough to set the result for the two rows. The subtractions are done in int and
        // may go negative before abs.
        int worst = 0;
        for (int x = 0; x < tex.width(); ++x) {
            const Color32 p = tex.GetPixel32(x, a), q = tex.GetPixel32(x, b);
            worst = std::max(
                {worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
        return worst;
    };
    int inside = 0;
    for (int y = 1; y < tex.height(); ++y) inside = std::max(inside, rowStep(y - 1, y));
    // When offs wraps from 1 to 0 the last row meets row 0. Measuring that step against the
    // picture's own largest one needs no fixed tolerance.
    EXPECT_LE(rowStep(tex.height() - 1, 0), inside);
}

}  // namespace
