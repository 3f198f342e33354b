/*
 * Checks the trapezoid trigger's area, its single firing and re-arming, and two rotation
 * components. The area tests are plain geometry, while the firing tests build a tile from JSON,
 * put the player inside or outside the area and run frames. The trigger keeps its armed state in
 * isNotTriggered: firing clears it, and switching the tile off and on sets it again.
 */
#include "engine/Time.h"
#include "hazards/HazardScene.h"
#include "hazards/NMath.h"
#include "hazards/Rotator.h"
#include "hazards/TrapezoidTrigger.h"

namespace {

using TriggerTest = HazardSceneTest;

struct PointCase {
    Vector3 point;
    bool inside;
};

TEST_F(TriggerTest, TheTrapezoidOpensAlongItsTargetsRightAxis) {
    GameObject* target = scene.CreateObject("Target");
    auto* t = scene.CreateObject("Trigger")->AddComponent<TrapezoidTrigger>();
    t->targetTrans = &target->transform;
    t->ReInitTriggerPoints({0, 0, 0}, Quaternion::identity());
    // The near side is 1 unit out and 1 wide, the far side 5 out and 4 wide. Half the width at x =
    // 3 is 0.5 + 2 × 0.375 = 1.25, which is why y = 1.6 there is outside.
    const Vector3 corners[] = {{1, 0.5f, 0}, {1, -0.5f, 0}, {5, -2, 0}, {5, 2, 0}};
    const Vector3 got[] = {t->p1, t->p2, t->p3, t->p4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, corners[i].x, 1e-5f) << "p" << i + 1;
        EXPECT_NEAR(got[i].y, corners[i].y, 1e-5f) << "p" << i + 1;
    }
    for (const PointCase& c :
         {PointCase{{3, 0, 0}, true}, PointCase{{3, 1.6f, 0}, false}, PointCase{{0.5f, 0, 0}, false},
          PointCase{{1, 0, 0}, false} /* on the near side */,
          PointCase{{5, 0, 0}, true} /* on the far side */})
        EXPECT_EQ(t->IsPointInTrigger(c.point), c.inside) << c.point.x << ", " << c.point.y;

    t->ReInitTriggerPoints({0, 0, 0}, Quaternion::Euler(0, 0, 90));
    for (const PointCase& c :
         {PointCase{{0, 3, 0}, true}, PointCase{{3, 0, 0}, false}, PointCase{{0, -3, 0}, false}})
        EXPECT_EQ(t->IsPointInTrigger(c.point), c.inside) << "turned: " << c.point.x << ", " << c.point.y;
}

// The first three corners all lie on y = x, so the triangle has no area and even a point on one of
// its corners counts as outside. The second call shows that an ordinary triangle still works.
TEST_F(TriggerTest, ADegenerateTriangleContainsNothing) {
    EXPECT_FALSE(NMath::IsPointInTriangle({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {1, 1, 0}));
    EXPECT_TRUE(NMath::IsPointInTriangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0}));
}

TEST_F(TriggerTest, TheTriggerFiresOnceAndIsArmedAgainWhenItsTileIsEnabled) {
    GameObject& tile = Tile(R"([{"kind": "kamikaze", "id": "r", "x": -3, "y": 8},
                                {"kind": "trigger", "x": 0, "y": 1, "angle": 90, "target": "r"}])");
    auto* trigger = Find<TrapezoidTrigger>(tile);
    int fired = 0;
    trigger->triggerEvent.push_back([&fired] { ++fired; });
    // The trigger at y = 1, turned by 90 degrees, opens upward over y 2 to 6. The player at 4
    // stays inside for all ten frames, yet they must yield one event.
    PlacePlayer({0, 4, 0});
    Frames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(trigger->isNotTriggered);
    tile.SetActive(false);
    tile.SetActive(true);
    EXPECT_TRUE(trigger->isNotTriggered);
    Frames(1);
    EXPECT_EQ(fired, 2);

    // Without listeners it still disarms.
    trigger->triggerEvent.clear();
    tile.SetActive(false);
    tile.SetActive(true);
    Frames(1);
    EXPECT_FALSE(trigger->isNotTriggered);
}

TEST_F(TriggerTest, TheTriggerFollowsItsTileAsTheWorldScrolls) {
    GameObject& tile = Tile(R"([{"kind": "kamikaze", "id": "r", "x": -3, "y": 8},
                                {"kind": "trigger", "x": 0, "y": 1, "angle": 90, "target": "r"}])");
    auto* trigger = Find<TrapezoidTrigger>(tile);
    PlacePlayer({0, 0, 0});  // below the area
    Frames(2);
    EXPECT_TRUE(trigger->isNotTriggered);
    tile.transform.localPosition = {0, -3, 0};  // the area now covers y -1 to 3
    Frames(1);
    EXPECT_FALSE(trigger->isNotTriggered);
}

TEST_F(TriggerTest, TheRotatorTurnsBySpeedTimesSmoothedTimeAndStaysWithinAFullTurn) {
    Time::SetFixedStep(1.0f / 30);
    auto* r = scene.CreateObject("Rotator")->AddComponent<Rotator>();
    scene.Step(1.0f / 30);
    EXPECT_NEAR(r->angles.z, 35.0f / 30, 1e-4f);
    // 2000 frames of about 1.167 degrees make some 2333 degrees, more than six turns, so the limit
    // is reached repeatedly.
    for (int i = 0; i < 2000; ++i) {
        scene.Step(1.0f / 30);
        ASSERT_LE(r->angles.z, 360);
        ASSERT_GE(r->angles.z, -360);
    }
    r->rotateLeft = false;
    const float before = r->angles.z;
    scene.Step(1.0f / 30);
    EXPECT_NEAR(r->angles.z, before - 35.0f / 30, 1e-3f);
}

TEST_F(TriggerTest, AFixedRotationKeepsItsWorldOrientationUnderATurningParent) {
    auto* r = scene.CreateObject("Rotator")->AddComponent<Rotator>();
    GameObject* child = scene.CreateObject("Upright", &r->transform());
    child->transform.localPosition = {1, 0, 0};
    child->AddComponent<FixedRotation>();
    Frames(30);
    EXPECT_GT(r->angles.z, 10);
    EXPECT_NEAR(Quaternion::Angle(child->transform.rotation(), Quaternion::identity()), 0, 1e-3f);
    // Ten degrees on a radius of 1 already lifts the child by about 0.17.
    EXPECT_GT(child->transform.position().y, 0.1f) << "it still goes round with its parent";
}

}  // namespace
