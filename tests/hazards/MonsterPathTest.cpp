/*
 * Checks how a MonsterPath turns its corners into a timed route for its movers and clue dots. The
 * fixture builds a path by hand from corner points, and the tests then read the computed lengths,
 * delays and waypoints, or step the scene and compare positions. The numbers rest on a speed of 2
 * units per second: a route 8 long takes 4 seconds.
 */
#include <cmath>

#include "engine/Tweens.h"
#include "hazards/HazardScene.h"
#include "hazards/MonsterPath.h"
#include "hazards/MovingObject.h"
#include "hazards/PathCorner.h"

namespace {

class MonsterPathTest : public HazardSceneTest {
  protected:
    // A path object with the given corners and one mover per entry of `movers` (its nextPoint), built by
    // hand as a template would be, then switched on.
    MonsterPath& Path(std::vector<Vector2> corners, bool closed, std::vector<int> movers,
                      float dotsDistance = 2, bool authoring = true) {
        // The content is empty because the path is put together by hand below; the builder is here
        // to register the clue dot template, which has to exist before the path makes its dots.
        builder =
            std::make_unique<HazardBuilder>(std::make_shared<const HazardContent>(), HazardArt::Create());
        builder->RegisterClueDot(scene);
        GameObject* root = scene.CreateObject("Path");
        // Off until the corners, the movers and the path's settings are in place, so the path does
        // not start on a half-built route.
        root->SetActive(false);
        GameObject* cs = scene.CreateObject("Corners", &root->transform);
        for (Vector2 c : corners) {
            GameObject* o = scene.CreateObject("Corner", &cs->transform);
            o->transform.localPosition = {c.x, c.y, 0};
            o->AddComponent<PathCorner>();
        }
        GameObject* ms = scene.CreateObject("Movers", &root->transform);
        for (int np : movers) {
            GameObject* o = scene.CreateObject("Mover", &ms->transform);
            // nextPoint doubles as an index into the corners, so it has to lie between 0 and the
            // number of corners less one. The mover is placed on that corner.
            const Vector2 at = corners[static_cast<size_t>(np)];
            o->transform.localPosition = {at.x, at.y, 0};
            o->AddComponent<MovingObject>()->nextPoint = np;
        }
        scene.CreateObject("ClueDots", &root->transform);
        auto* path = root->AddComponent<MonsterPath>();
        path->isPathClosed = closed;
        path->clueDotsDistance = dotsDistance;
        // The authoring step has to come after the corners, movers and spacing are set, and before
        // the path is switched on. Passing false leaves it out.
        if (authoring) path->InitFromEditor();
        root->SetActive(true);
        return *path;
    }
    static Vector3 At(const MovingObject* m) { return m->transform().localPosition; }
};

// Compares x and y to a thousandth of a unit, to allow for rounding over many frames; z is not
// looked at.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(MonsterPathTest, AClosedSquareOfSideTwoIsEightLongTakesFourSecondsAndCarriesFourDots) {
    MonsterPath& path = Path({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, {0});
    EXPECT_FLOAT_EQ(path.pathLength, 8);
    EXPECT_FLOAT_EQ(path.LapTime(), 4);
    EXPECT_TRUE(Debug::Contains("Path length: 8"));
    EXPECT_TRUE(Debug::Contains("create: 4 clue dots"));
    ASSERT_EQ(path.dots.size(), 4u);
    // Dots at offsets 0, 2, 4 and 6: on the corners, each running the full lap from its own place.
    const Vector3 expected[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    for (size_t i = 0; i < 4; ++i) ExpectNear(At(path.dots[i]), expected[i], "dot " + std::to_string(i));
    // The offset is the distance along the route from the first corner, so it grows by one side of
    // 2 at each corner.
    const float starts[] = {0, 2, 4, 6};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(path.corners[i]->startAtOffset, starts[i]);

    Seconds(1);  // half a side per dot at 2 units per second
    const Vector3 afterOne[] = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(At(path.dots[i]), afterOne[i], "dot " + std::to_string(i) + " after 1 s");
    Seconds(3);  // a full lap: back where they started
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(At(path.dots[i]), expected[i], "dot " + std::to_string(i) + " after 4 s");
    ExpectNear(At(path.movingObjects[0]), {0, 0, 0}, "the mover after a lap");
}

TEST_F(MonsterPathTest, OnAnOpenRouteAMoverWaitsUntilItWouldHaveReachedItsCorner) {
    // Corners at distances 0, 3 and 5; the mover belongs to corner 2: 5 / 2 = 2.5 s.
    MonsterPath& path = Path({{0, 0}, {3, 0}, {3, 2}}, false, {2});
    MovingObject* m = path.movingObjects[0];
    EXPECT_FLOAT_EQ(m->delayTime, 2.5f);
    ExpectNear(At(m), {0, 0, 0}, "parked on the first corner");
    // Stops 0.05 s short of the delay. The next 0.55 s bring the total to 3 s, half a second after
    // the start, so the low bound of 0.05 units does not depend on the exact frame.
    Seconds(2.45f);
    ExpectNear(At(m), {0, 0, 0}, "still waiting");
    Seconds(0.55f);
    EXPECT_GT(At(m).x, 0.05f) << "on its way after 2.5 s";
}

TEST_F(MonsterPathTest, AClosedRouteStartsAtTheMoversCornerAndEndsBackAtItsOwnPlace) {
    MonsterPath& path = Path({{0, 0}, {4, 0}, {2, 3}}, true, {1}, 2, false);
    MovingObject* m = path.movingObjects[0];
    // From corner 1 on to corner 2, then corner 0 twice in a row, then back to corner 1. The
    // doubled point adds a stretch of no length, so a change that drops it alters the waypoint
    // count but not the way travelled.
    const std::vector<Vector3> route = {{4, 0, 0}, {2, 3, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    ASSERT_EQ(m->waypoints.size(), route.size());
    for (size_t i = 0; i < route.size(); ++i)
        ExpectNear(m->waypoints[i], route[i], "waypoint " + std::to_string(i));
}

TEST_F(MonsterPathTest, TheDotCountIsTheLengthOverTheSpacingRoundedHalfToEven) {
    // Worked through: 8 / 17 = 0.47 gives 0, 8 / 16 = 0.5 goes to the even 0, 8 / 15 = 0.53 gives
    // 1, 8 / 3.2 = 2.5 goes to the even 2, and 8 / 1 gives 8. Rounding halves up would give 1 and
    // 3 for the two ties.
    struct Case {
        float spacing;
        size_t dots;
    };
    // The square is 8 long.
    for (const Case& c : {Case{17, 0}, Case{16, 0}, Case{15, 1}, Case{3.2f, 2}, Case{1, 8}}) {
        MonsterPath& path = Path({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, {0}, c.spacing);
        EXPECT_EQ(path.dots.size(), c.dots) << "spacing " << c.spacing;
    }
}

TEST_F(MonsterPathTest, ARouteOfNoLengthNeitherDividesByZeroNorLoops) {
    // Three corners on one point make a lap of 0 units and 0 seconds, the case in which a division
    // by the length or an endless repeat of the lap would show.
    MonsterPath& path = Path({{1, 1}, {1, 1}, {1, 1}}, true, {0});
    EXPECT_FLOAT_EQ(path.pathLength, 0);
    EXPECT_TRUE(path.dots.empty());
    Seconds(1);  // returns: a lap of no time is never played
    ExpectNear(At(path.movingObjects[0]), {1, 1, 0}, "the mover stays");
    EXPECT_TRUE(Debug::Contains("without length"));
}

TEST_F(MonsterPathTest, AMoverSwitchedOffBeforeItsStartSetsOffWhenSwitchedOnAgain) {
    MonsterPath& path = Path({{0, 0}, {3, 0}, {3, 2}}, false, {2});
    MovingObject* m = path.movingObjects[0];
    Seconds(1);
    path.gameObject()->SetActive(false);  // the tile goes back to the pool while the mover waits
    Seconds(1);
    path.gameObject()->SetActive(true);
    // Longer than the whole delay of 5 / 2 = 2.5 s, so the mover has to be under way even if its
    // wait begins afresh when the path is switched on.
    Seconds(2.6f);
    EXPECT_GT(At(m).x, 0.05f) << "it would otherwise stand on the first corner for ever";
}

}  // namespace
