/*
 * Drives coroutines through whole scene frames at a fixed step of 0.1 s, so a wait turns into a
 * countable number of Step calls. The fixture owns a scene with one Host, whose routines append
 * numbers to marks; a test starts one with StartCoroutine, steps the scene and reads marks to
 * learn when, and in what order, the code after a co_await ran. Global engine state is reset
 * around the fixture's tests because the clock is shared by the whole process. The last test needs
 * no scene and checks the clock's own arithmetic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Debug.h"
#include "engine/RoutineFrames.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

struct Host : Component {
    std::vector<int> marks;
    // The parameters are taken by value, so the coroutine frame keeps its own copies for the time
    // after StartCoroutine has returned.
    Routine WaitThenMark(float seconds, int mark) {
        co_await WaitForSeconds(seconds);
        marks.push_back(mark);
    }
    Routine EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            marks.push_back(static_cast<int>(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Inner() {
        co_await WaitForSeconds(0.2f);
        marks.push_back(1);
    }
    Routine Outer() {
        co_await Inner();
        marks.push_back(2);
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        Time::SetFixedStep(0.1f);
        host = scene.CreateObject("host")->AddComponent<Host>();
    }
    void TearDown() override { ResetGlobals(); }
    // Returns the 1-based number of the step after which marks holds at least count entries, or -1
    // once limit frames have passed, so a routine that never resumes fails the comparison instead
    // of hanging the test.
    int StepsUntilMarked(size_t count, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            scene.Step(0);
            if (host->marks.size() >= count) return i;
        }
        return -1;
    }
    Scene scene;
    Host* host = nullptr;
};

TEST_F(RoutineTest, ResumesAfterExactlyTheWaitedGameTime) {
    struct Case {
        float wait;
        int frames;
    };
    // 0.25 s is no multiple of the step: 0.2 s falls short, so the wait ends on frame 3. The clock
    // is not reset between cases, so later waits start from a time other than zero.
    for (Case c : {Case{0.3f, 3}, Case{1.0f, 10}, Case{0.25f, 3}, Case{0.1f, 1}}) {
        host->marks.clear();
        host->StartCoroutine(host->WaitThenMark(c.wait, 7));
        EXPECT_EQ(StepsUntilMarked(1), c.frames) << c.wait;
    }
}

// Started by a component's update, a wait counts from the next frame, as one started between frames does.
TEST_F(RoutineTest, AWaitStartedDuringAFrameCountsFromTheNextFrame) {
    struct Starter : Component {
        Host* host = nullptr;
        bool armed = true;
        void Update() override {
            if (!armed) return;
            armed = false;
            host->StartCoroutine(host->WaitThenMark(1.0f, 3));
        }
    };
    scene.CreateObject("starter")->AddComponent<Starter>()->host = host;
    scene.Step(0);  // starts the wait
    // The step that started the wait is not counted: 1.0 s at 0.1 s a frame leaves ten more.
    EXPECT_EQ(StepsUntilMarked(1), 10);
}

TEST_F(RoutineTest, ScaledTimeSlowsTheWait) {
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(host->WaitThenMark(0.3f, 1));
    // Each frame adds 0.1 * 0.5 = 0.05 s of game time, so 0.3 s takes six frames.
    EXPECT_EQ(StepsUntilMarked(1), 6);
}

TEST_F(RoutineTest, ZeroWaitRunsAtOnce) {
    host->StartCoroutine(host->WaitThenMark(0, 5));
    // No Step has run: StartCoroutine itself runs the body up to its first real suspension.
    EXPECT_EQ(host->marks, std::vector<int>{5});
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartCoroutine(host->EveryFrame(3));
    // Mark 0 was already written by StartCoroutine. Two steps add 1 and 2, and the third resumes
    // after the last co_await so that the loop can end.
    scene.Step(0);
    scene.Step(0);
    scene.Step(0);
    EXPECT_EQ(host->marks, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsSwitchedOff) {
    host->StartCoroutine(host->WaitThenMark(0.5f, 1));
    scene.Step(0);
    // Switching off ends the routine instead of pausing it. Ten frames off and ten more back on
    // would each be enough for the 0.4 s still to wait.
    host->gameObject()->SetActive(false);
    for (int i = 0; i < 10; ++i) scene.Step(0);
    host->gameObject()->SetActive(true);
    for (int i = 0; i < 10; ++i) scene.Step(0);
    EXPECT_TRUE(host->marks.empty());
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    host->gameObject()->SetActive(false);
    Debug::Capture();
    EXPECT_EQ(host->StartCoroutine(host->WaitThenMark(0.1f, 1)), 0u);
    EXPECT_TRUE(Debug::Contains("inactive"));
    Debug::Reset();
}

TEST_F(RoutineTest, ManyRunAtOnceAndStopIndividually) {
    RoutineId a = host->StartCoroutine(host->WaitThenMark(0.2f, 1));
    host->StartCoroutine(host->WaitThenMark(0.3f, 2));
    host->StartCoroutine(host->WaitThenMark(0.1f, 3));
    host->StopCoroutine(a);
    for (int i = 0; i < 5; ++i) scene.Step(0);
    // The remaining two finish by wait, not by start: 3 in frame 1, then 2 in frame 3.
    EXPECT_EQ(host->marks, (std::vector<int>{3, 2}));
}

TEST_F(RoutineTest, AnEndedRoutinesFrameServesTheNextOne) {
    RoutineFrames::Trim();
    host->StartCoroutine(host->WaitThenMark(0.1f, 1));
    ASSERT_EQ(StepsUntilMarked(1), 1);
    scene.Step(0);  // the ended routine's frame is kept
    const size_t kept = RoutineFrames::KeptCount();
    ASSERT_GE(kept, 1u);
    host->StartCoroutine(host->WaitThenMark(0.1f, 2));
    // The same coroutine needs a frame of the same size, so starting it takes one from the kept
    // ones.
    EXPECT_EQ(RoutineFrames::KeptCount(), kept - 1);
    scene.Step(0);
    EXPECT_EQ(host->marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    host->StartCoroutine(host->Outer());
    scene.Step(0);
    EXPECT_TRUE(host->marks.empty());
    // The 0.2 s of Inner end in this second frame, and Outer goes on within the same frame.
    scene.Step(0);
    EXPECT_EQ(host->marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, RoutineMaySwitchOffItsOwnObject) {
    struct SelfOff : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            gameObject()->SetActive(false);
            // Still runs, since a routine ended from inside carries on to its next co_await; it is
            // not resumed from there.
            ++after;
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = scene.CreateObject("self")->AddComponent<SelfOff>();
    s->StartCoroutine(s->Run());
    for (int i = 0; i < 3; ++i) scene.Step(0);
    EXPECT_EQ(s->after, 1);
}

TEST(TimeTest, SmoothedFrameTimeAveragesRecentFrames) {
    Time::Reset();
    Time::BeginFrame(0.01f);
    Time::BeginFrame(0.03f);
    // The mean covers only the frames seen so far: (0.01 + 0.03) / 2 = 0.02.
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-6);
    for (int i = 0; i < Time::SMOOTH_FRAMES; ++i) Time::BeginFrame(0.05f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.05f);
    Time::SetFixedStep(1.0f / 60);
    // With a fixed step set, the measured 3 s are ignored.
    Time::BeginFrame(3.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_EQ(Time::frameCount(), Time::SMOOTH_FRAMES + 3);
    Time::Reset();
}

}  // namespace
