/*
 * Checks single tweens: timing, loops, restart, pause, kill, and what becomes of them when their
 * object is switched off or destroyed. A tween is made through Tweens, set up by chained calls and
 * then driven by the scene's frames, except in the first test, which calls Step directly. It reads
 * its start value on its first run and keeps it for later loops and restarts. By default it is
 * killed on completion and leaves the TweenSystem, whose count shows which tweens are still held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenFixture.h"

namespace {

using TweenTest = TweenFixture;

// Step returns the part of the frame time the tween did not use, which is what lets a sequence
// pass it to the next member. The tween is stepped by hand here, so no frame of the scene runs in
// between.
TEST_F(TweenTest, CompletesOnTheStepThatReachesTheEndAndHandsBackTheRest) {
    struct Case {
        float duration, delay, dt;
        int loops;
        // Counted from 1; the steps before it must use all their time and leave the tween
        // incomplete.
        int completingStep;
        float leftover;
    };
    // With two loops of 1 s and steps of 0.3 s, the seventh step reaches 2.1 and hands back 0.1. A
    // delay counts as used time: 0.25 + 0.5 takes three steps of 0.25. A tween of zero length
    // finishes on its first step and hands all of it back.
    const std::vector<Case> cases = {
        {1.0f, 0, 0.3f, 1, 4, 0.2f},
        {0.3f, 0, 0.1f, 1, 3, 0},  // float steps summing to a hair below the
                                   // end still end it
        {0.5f, 0.25f, 0.25f, 1, 3, 0},
        {1.0f, 0, 0.3f, 2, 7, 0.1f},
        {0, 0, 0.1f, 1, 1, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "duration " << c.duration << " delay " << c.delay << " loops " << c.loops);
        // Each case needs x at 0, since its tween takes the start from there.
        pos() = {};
        TweenPtr t = Tweens::LocalMoveX(object->transform, 10, c.duration);
        t->SetDelay(c.delay).SetLoops(c.loops).SetEase(Ease::Linear);
        for (int step = 1; step < c.completingStep; ++step) {
            EXPECT_FLOAT_EQ(t->Step(c.dt), 0) << "step " << step;
            EXPECT_FALSE(t->IsComplete()) << "step " << step;
        }
        EXPECT_NEAR(t->Step(c.dt), c.leftover, 1e-5f);
        EXPECT_TRUE(t->IsComplete());
        // The end value is reached exactly even though the last step overshoots.
        EXPECT_FLOAT_EQ(pos().x, 10);
        EXPECT_FLOAT_EQ(t->Step(c.dt), c.dt) << "a finished tween uses no more time";
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenFirstRuns) {
    TweenPtr t = Tweens::LocalMove(object->transform, {4, 4, 0}, 1);
    t->SetEase(Ease::Linear);
    pos() = {2, 0, 0};  // moved after making the tween, before its first frame
    Frame(0.5f);
    // Halfway from (2, 0) to (4, 4). A start taken when the tween was made would give (2, 2).
    ExpectNear(pos(), {3, 2, 0});
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        // Seconds since the start, a multiple of the 0.25 s frame so that the frame count comes
        // out whole.
        float at;
        float x;
        bool complete;
    };
    // A move of x from 0 to 4 over 1 second.
    const std::vector<Case> cases = {
        {"restart, inside the first loop", 3, LoopType::Restart, Ease::Linear, 0.75f, 3, false},
        {"restart, starts again from 0", 3, LoopType::Restart, Ease::Linear, 1.25f, 1, false},
        {"restart, ends on the end value", 3, LoopType::Restart, Ease::Linear, 3.0f, 4, true},
        {"yoyo, at the turn", 2, LoopType::Yoyo, Ease::Linear, 1.0f, 4, false},
        {"yoyo, coming back", 2, LoopType::Yoyo, Ease::Linear, 1.25f, 3, false},
        {"yoyo, ends where it started", 2, LoopType::Yoyo, Ease::Linear, 2.0f, 0, true},
        {"yoyo, three loops end at the end", 3, LoopType::Yoyo, Ease::Linear, 3.0f, 4, true},
        // The way back is the way out played backwards in time: at 0.25 s into it, the point of 0.75 s.
        {"yoyo, eased way back", 2, LoopType::Yoyo, Ease::OutQuad, 1.25f, 4 * (1 - 0.25f * 0.25f), false},
        {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, 10.5f, 2, false},
        {"endless restart", -1, LoopType::Restart, Ease::Linear, 10.25f, 1, false},
    };
    // In the endless yoyo ten loops are over at 10.5 s, so the eleventh runs forwards again and is
    // halfway, at 2. With OutQuad, 0.25 s into the way back is the point at 0.75 s, 4 * (1 -
    // 0.0625) = 3.75.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pos() = {};
        TweenPtr t = Tweens::LocalMoveX(object->transform, 4, 1);
        t->SetLoops(c.loops, c.type).SetEase(c.ease);
        Run(static_cast<int>(c.at / 0.25f));
        EXPECT_NEAR(pos().x, c.x, 1e-4f);
        EXPECT_EQ(t->IsComplete(), c.complete);
        // An endless or unfinished tween would otherwise go on moving x in the cases that follow.
        t->Kill();
    }
}

TEST_F(TweenTest, RestartRewindsToTheStartValuesOfTheFirstRun) {
    pos() = {1, 0, 0};
    bool completed = false;
    TweenPtr t = Tweens::LocalMoveX(object->transform, 5, 1);
    // Without switching auto-kill off, the restart below would have no effect.
    t->SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.5f).OnComplete([&] { completed = true; });
    // Six frames are 1.5 s: the delay of 0.5 s and the move of 1 s.
    Run(6);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(pos().x, 5);
    EXPECT_EQ(system().Count(), 1u) << "kept after completing";

    completed = false;
    pos().x = 20;  // moved by something else meanwhile
    t->Restart();
    EXPECT_FLOAT_EQ(pos().x, 1) << "rewound at once to where the first run started";
    EXPECT_TRUE(t->IsPlaying());
    Run(2);
    EXPECT_FLOAT_EQ(pos().x, 1) << "the delay is waited again";
    // Half a second after the delay, x is halfway from 1 to 5. Both the start value and the delay
    // are the same as in the first run.
    Run(2);
    EXPECT_FLOAT_EQ(pos().x, 3);
    Run(2);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AutoKilledTweenCannotBeRestarted) {
    TweenPtr t = Tweens::LocalMoveX(object->transform, 5, 0.5f);
    Run(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(system().Count(), 0u);
    // Moves x away from the end value, so a tween that did run again would show.
    pos().x = 0;
    t->Restart();
    Run(2);
    EXPECT_FLOAT_EQ(pos().x, 0);
}

// Two full turns end in the rotation they began with, so blending between the start and end
// rotations would show no motion. The angle itself has to be followed.
TEST_F(TweenTest, RelativeRotationTurnsPast360Degrees) {
    object->transform.localRotation = Quaternion::Euler(0, 0, 30);
    TweenPtr t = Tweens::LocalRotateBy(object->transform, 720, 1);
    t->SetEase(Ease::Linear);
    // Each eighth of the time is a quarter turn more, counted from the start angle of 30 degrees.
    for (int eighth = 1; eighth <= 8; ++eighth) {
        Frame(0.125f);
        float angle = (30.0f + 90.0f * static_cast<float>(eighth)) * Mathf::Deg2Rad;
        // Compares the direction of the turned x axis, which stays comparable when the angle
        // passes 360 degrees.
        Vector3 x = object->transform.localRotation * Vector3{1, 0, 0};
        ExpectNear(x, {std::cos(angle), std::sin(angle), 0});
    }
    EXPECT_TRUE(t->IsComplete());
}

// The turn has to be applied within the object's own frame. A quarter turn about the parent's z
// axis would carry the object's tilted z axis along and fail the first check.
TEST_F(TweenTest, RotationIsAboutTheObjectsOwnAxis) {
    const Quaternion start = Quaternion::Euler(90, 0, 0);  // its own z axis no longer the parent's
    object->transform.localRotation = start;
    Tweens::LocalRotateBy(object->transform, 90, 1)->SetEase(Ease::Linear);
    Run(4);
    const Quaternion& now = object->transform.localRotation;
    ExpectNear(now * Vector3{0, 0, 1}, start * Vector3{0, 0, 1});  // the axis stays put
    ExpectNear(now * Vector3{1, 0, 0}, start * Vector3{0, 1, 0});  // its own x turned to its own y
}

// Both tweens run on the same position in the same frames. Each may write just its own component;
// writing the whole vector would undo the other's progress and lose the z of 7.
TEST_F(TweenTest, AxisMovesLeaveTheOtherAxesToOthers) {
    pos() = {0, 0, 7};
    Tweens::LocalMoveX(object->transform, 3, 1)->SetEase(Ease::Linear);
    Tweens::LocalMoveY(object->transform, -2, 0.5f)->SetEase(Ease::Linear);
    Run(2);
    ExpectNear(pos(), {1.5f, -2, 7});
    Run(2);
    ExpectNear(pos(), {3, -2, 7});
}

// FloatTo and ColorTo reach their value through a getter and a setter, with the object given as
// the one they belong to. The lambdas refer to locals, so those must live as long as frames are
// run.
TEST_F(TweenTest, ScaleAndValues) {
    float alpha = 1;
    Color tint = Color::white();
    Tweens::ScaleTo(object->transform, 2, 1)->SetEase(Ease::Linear);
    Tweens::FloatTo(
        *object, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 1)
        ->SetEase(Ease::Linear);
    Tweens::ColorTo(
        *object, [&] { return tint; }, [&](Color c) { tint = c; }, Color::red().WithAlpha(0), 1)
        ->SetEase(Ease::Linear);
    Run(2);
    ExpectNear(object->transform.localScale, {1.5f, 1.5f, 1.5f});
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // From white to transparent red, green and alpha fall from 1 to 0 and stand at 0.5 halfway,
    // while red stays at 1.
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    TweenPtr t = Tweens::LocalMoveX(object->transform, 4, 1);
    t->SetEase(Ease::Linear);
    Run(1);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    // These two frames must not count. With them the tween would be at its end after the last
    // frame, not at 2.
    Run(2);
    EXPECT_FLOAT_EQ(pos().x, 1);
    t->Play();
    Run(1);
    EXPECT_FLOAT_EQ(pos().x, 2);
}

// Kill leaves the value where it is, at 1 after a quarter of the time, and does not call
// OnComplete. The extra frames would show either one happening late.
TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    bool completed = false;
    TweenPtr t = Tweens::LocalMoveX(object->transform, 4, 1);
    t->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Run(1);
    t->Kill();
    Run(4);
    EXPECT_FLOAT_EQ(pos().x, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(system().Count(), 0u);
}

TEST_F(TweenTest, WaitsWhileItsObjectIsInactiveInTheHierarchy) {
    GameObject* parent = scene.CreateObject("parent");
    object->transform.SetParent(&parent->transform);
    TweenPtr t = Tweens::LocalMoveX(object->transform, 4, 1);
    t->SetEase(Ease::Linear);
    Run(1);
    // Switches off the parent alone; the tween has to look at the state in the hierarchy, not at
    // the object's own flag.
    parent->SetActive(false);
    Run(3);
    EXPECT_FLOAT_EQ(pos().x, 1);
    // The three inactive frames add nothing to the elapsed time, so the tween neither jumps nor
    // ends when the parent comes back.
    EXPECT_DOUBLE_EQ(t->Elapsed(), 0.25);
    EXPECT_TRUE(t->IsActive());
    parent->SetActive(true);
    Run(1);
    EXPECT_FLOAT_EQ(pos().x, 2) << "goes on where it was";
}

TEST_F(TweenTest, StopsQuietlyWhenItsObjectIsDestroyed) {
    bool completed = false;
    TweenPtr t = Tweens::LocalMoveX(object->transform, 4, 1);
    // With auto-kill off, completion would not remove the tween, so the empty system at the end is
    // due to the destroyed object.
    t->SetAutoKill(false).OnComplete([&] { completed = true; });
    Run(1);
    scene.Destroy(object);
    // Twice as many frames as the whole move takes, enough for a wrong completion to show.
    Run(8);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(system().Count(), 0u);
    t->Restart();  // a handle outliving its object is harmless
    Run(1);
    EXPECT_EQ(t->target(), nullptr);
}

TEST_F(TweenTest, TweenMadeByACallbackStartsOnTheNextFrame) {
    // Declared outside the callback so that the tween it makes can be checked afterwards.
    TweenPtr second;
    TweenPtr first = Tweens::LocalMoveX(object->transform, 1, 0.25f);
    first->SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::LocalMoveY(object->transform, 1, 0.5f);
        second->SetEase(Ease::Linear);
    });
    Run(1);
    ASSERT_TRUE(second);
    // The new tween gets no time in the frame that made it. One frame later it has had 0.25 of its
    // 0.5 s, so y is at 0.5.
    EXPECT_FLOAT_EQ(pos().y, 0);
    Run(1);
    EXPECT_FLOAT_EQ(pos().y, 0.5f);
}

}  // namespace
