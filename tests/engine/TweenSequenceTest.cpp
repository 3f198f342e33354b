/*
 * Checks sequences, which place tweens, pauses and callbacks on one time line and play it as a
 * single tween. Append puts a member behind everything so far, Insert puts it at a given time, and
 * the scene's frames drive the sequence, which in turn drives its members. Members take their
 * start values when the time line first reaches them, and these are used again for restarts and
 * loops. The tests use linear members, so expected positions follow from simple fractions, and
 * they also cover easing, nesting, destroyed objects and refused placements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/TweenFixture.h"

namespace {

class TweenSequenceTest : public TweenFixture {
  protected:
    // A linear tween, so positions on the time line read off directly.
    static TweenPtr Linear(TweenPtr t) {
        // SetEase returns the tween itself and not the shared pointer, so the pointer is handed on
        // separately.
        t->SetEase(Ease::Linear);
        return t;
    }
    // Measures the turn by rotating the x axis and taking its direction. The result lies between
    // -180 and 180 degrees.
    float AngleZ() const {
        Vector3 x = object->transform.localRotation * Vector3{1, 0, 0};
        return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
    }
};

TEST_F(TweenSequenceTest, InsertAtTimeAppendAfterAndOverlap) {
    Transform& t = object->transform;
    auto s = Tweens::CreateSequence(*object);
    s->Insert(0.5f, Linear(Tweens::LocalMoveX(t, 4, 1)));  // 0.5 … 1.5
    s->Append(Linear(Tweens::LocalMoveY(t, 2, 0.5f)));     // behind everything so far: 1.5 … 2.0
    s->Insert(0, Linear(Tweens::LocalMoveZ(t, 1, 2.5f)));  // overlaps both: 0 … 2.5
    // The duration is the latest end of any member, not the sum of their lengths, which would be
    // 4.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    struct Sample {
        float at;
        Vector3 expected;
    };
    // At 1.75 s, for example, x has been finished since 1.5, y is 0.25 s into its 0.5 s and so at
    // 1, and z is at 1.75 / 2.5 = 0.7.
    const std::vector<Sample> samples = {
        {0.25f, {0, 0, 0.1f}},
        {1.0f, {2, 0, 0.4f}},
        {1.75f, {4, 1, 0.7f}},
        {2.5f, {4, 2, 1}},
    };
    float now = 0;
    for (const Sample& sample : samples) {
        Frame(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(testing::Message() << "at " << now);
        ExpectNear(t.localPosition, sample.expected);
    }
    EXPECT_FALSE(s->IsActive()) << "completed and auto-killed";
}

TEST_F(TweenSequenceTest, LeftoverOfOneTweenCarriesIntoTheNext) {
    auto s = Tweens::CreateSequence(*object);
    TweenPtr a = Linear(Tweens::LocalMoveX(object->transform, 10, 1));
    s->Append(a).Append(Linear(Tweens::LocalMoveY(object->transform, 10, 1)));
    // After 0.9 s the first tween still lacks 0.1 s. The fourth frame brings 0.3 s, of which it
    // uses that 0.1 and leaves 0.2 for the second.
    Run(3, 0.3f);
    EXPECT_FALSE(a->IsComplete());
    EXPECT_FLOAT_EQ(pos().y, 0);
    Run(1, 0.3f);
    EXPECT_TRUE(a->IsComplete());
    EXPECT_FLOAT_EQ(pos().x, 10);
    EXPECT_NEAR(pos().y, 2, 1e-4f) << "the 0.2 s the first did not use went to the second";
    Run(2, 0.3f);
    EXPECT_NEAR(pos().y, 8, 1e-4f);
}

TEST_F(TweenSequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftIt) {
    auto s = Tweens::CreateSequence(*object);
    s->Append(Linear(Tweens::LocalMoveX(object->transform, 4, 1)));
    s->Append(Linear(Tweens::LocalMoveX(object->transform, 2, 1)));
    s->SetAutoKill(false);
    // The first tween must be brought to its end before the second takes its start value. From 4,
    // half of the way to 2 is 3.
    Frame(1.5f);  // one frame over both: the second still starts from 4
    EXPECT_FLOAT_EQ(pos().x, 3);
    s->Restart();  // rewinding goes back through the second before the first
    // In the other order the second tween would put x back to 4 last.
    EXPECT_FLOAT_EQ(pos().x, 0);
}

TEST_F(TweenSequenceTest, CallbacksAndIntervalsKeepTheirTimesInEveryLoop) {
    std::vector<std::string> log;
    // Adds the current time in quarter seconds to the name, which equals the frame number at the
    // default step of 0.25 s.
    auto note = [&](const char* what) {
        log.push_back(what + std::to_string(static_cast<int>(Time::time() * 4)));
    };
    auto s = Tweens::CreateSequence(*object);
    // A callback at time 0 fires during the first frame, when the clock already shows one quarter.
    s->InsertCallback(0, [&] { note("start@"); });
    s->AppendInterval(1);
    s->InsertCallback(0.5f, [&] { note("mid@"); });
    // Lands at 1 s, behind the interval; the callback inserted at 0.5 s does not move the end.
    s->AppendCallback([&] { note("end@"); });
    s->SetLoops(2).OnComplete([&] { note("done@"); });
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    // Two frames more than the two loops need, so a callback firing again after the end would show
    // in the log.
    Run(10);
    // Times in quarter seconds: the first loop ends where the second starts (frame 4).
    EXPECT_EQ(log,
              (std::vector<std::string>{"start@1", "mid@2", "end@4", "start@4", "mid@6", "end@8", "done@8"}));
}

TEST_F(TweenSequenceTest, CallbacksFireBothWaysInYoyoLoops) {
    std::vector<float> at;
    auto s = Tweens::CreateSequence(*object);
    // The way back passes 0.25 s after 0.75 s of the second loop, at 1 + 0.75 = 1.75 s.
    s->AppendInterval(1).InsertCallback(0.25f, [&] { at.push_back(static_cast<float>(Time::time())); });
    s->SetLoops(2, LoopType::Yoyo);
    Run(8);
    EXPECT_EQ(at, (std::vector<float>{0.25f, 1.75f}));
}

// The sequence's ease maps the time of the whole line before the members see it. Where the eased
// time runs backwards, as in a flash, the members have to go back as well.
TEST_F(TweenSequenceTest, EasingBendsTheWholeTimeLine) {
    struct Case {
        const char* name;
        Ease ease;
        int flashes;
        float at;
        float x;
    };
    // Two linear moves of x, 0 to 5 and 5 to 10, over 0.5 s each.
    const std::vector<Case> cases = {
        {"in-out sine, early", Ease::InOutSine, DEFAULT_FLASHES, 0.25f, 10 * (1 - std::sqrt(0.5f)) / 2},
        {"in-out sine, middle", Ease::InOutSine, DEFAULT_FLASHES, 0.5f, 5},
        {"flash out", Ease::Flash, DEFAULT_FLASHES, 0.5f, 10},
        {"flash back", Ease::Flash, DEFAULT_FLASHES, 1.0f, 0},
        {"three half-flashes end at the end", Ease::Flash, 3, 1.0f, 10},
    };
    // For in-out sine at a quarter of the time, the eased time is (1 - cos 45°) / 2, about 0.146,
    // which puts x at 1.46 within the first move. An even number of half-flashes ends at the
    // start, an odd number at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first move takes its start from the object, so x has to be 0 again before each case.
        pos() = {};
        auto s = Tweens::CreateSequence(*object);
        s->Append(Linear(Tweens::LocalMoveX(object->transform, 5, 0.5f)));
        s->Append(Linear(Tweens::LocalMoveX(object->transform, 10, 0.5f)));
        s->SetEase(c.ease, c.flashes);
        Run(static_cast<int>(c.at / 0.125f), 0.125f);
        EXPECT_NEAR(pos().x, c.x, 1e-3f);
        // Stops an unfinished sequence from moving x during the next case.
        s->Kill();
    }
}

TEST_F(TweenSequenceTest, RestartLoopsBeginAgainFromTheCapturedStart) {
    // A turn relative to the current rotation: a second loop must not add to the first.
    auto s = Tweens::CreateSequence(*object);
    // A loop lasts 1.5 s. Without going back to the captured start, the angle at 2.0 s would be 90
    // + 45 = 135 degrees instead of 45.
    s->Append(Linear(Tweens::LocalRotateBy(object->transform, 90, 1)));
    s->Append(Linear(Tweens::ScaleTo(object->transform, 2, 0.5f)));
    s->SetLoops(-1);
    Run(5);  // 1.25 s: turned, half grown
    EXPECT_NEAR(AngleZ(), 90, 1e-3f);
    EXPECT_NEAR(object->transform.localScale.x, 1.5f, 1e-4f);
    Run(3);  // 2.0 s: half a turn into the second loop, back at scale 1
    EXPECT_NEAR(AngleZ(), 45, 1e-3f);
    EXPECT_NEAR(object->transform.localScale.x, 1, 1e-4f);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimeLineBackwards) {
    auto s = Tweens::CreateSequence(*object);
    s->Append(Linear(Tweens::LocalRotateBy(object->transform, 90, 1)));
    s->Append(Linear(Tweens::LocalMoveX(object->transform, 2, 0.5f)));
    s->SetLoops(2, LoopType::Yoyo);
    // The time line stands at 1.5 - 0.25 = 1.25 s here, halfway through the move, while the turn
    // is still complete.
    Run(7);  // 1.75 s: 0.25 s into the way back, in the move
    EXPECT_NEAR(AngleZ(), 90, 1e-3f);
    EXPECT_NEAR(pos().x, 1, 1e-4f);
    Run(3);  // 2.5 s: halfway back through the turn
    EXPECT_NEAR(AngleZ(), 45, 1e-3f);
    EXPECT_NEAR(pos().x, 0, 1e-4f);
    // Reaches 3.0 s, the end of both loops, with everything back at its start and the sequence
    // killed.
    Run(2);
    EXPECT_NEAR(AngleZ(), 0, 1e-3f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenSequenceTest, RestartRewindsEveryMemberToItsFirstRunStart) {
    // Three shots leaving one after another, as a volley: each restart puts them back.
    std::vector<GameObject*> shots;
    auto s = Tweens::CreateSequence(*object);
    for (int i = 0; i < 3; ++i) {
        shots.push_back(scene.CreateObject("shot", &object->transform));
        shots.back()->transform.localPosition = {0, static_cast<float>(i), 0};
    }
    const Vector3 end{-4, -0.25f, 0};
    s->Insert(0, Linear(Tweens::LocalMove(shots[0]->transform, end, 1)));
    s->Insert(0.25f, Linear(Tweens::LocalMove(shots[1]->transform, end, 1)));
    // Leaves at 1 s, so the whole volley lasts 2 s, which is 8 frames.
    s->Insert(1, Linear(Tweens::LocalMove(shots[2]->transform, end, 1)));
    // Keeps the sequence after its end: the last checks expect it to be both complete and active.
    s->SetAutoKill(false);
    Run(3);  // 0.75 s: shot 2 has not left yet
    EXPECT_FLOAT_EQ(shots[0]->transform.localPosition.x, -3);
    EXPECT_FLOAT_EQ(shots[1]->transform.localPosition.x, -2);
    // Shows that the restart uses the captured starts, not the positions the shots have at that
    // moment.
    for (GameObject* shot : shots) shot->transform.localPosition = {9, 9, 9};  // moved away meanwhile
    s->Restart();
    // The shots that had started are back at their first start; the one that had not is untouched.
    ExpectNear(shots[0]->transform.localPosition, {0, 0, 0});
    ExpectNear(shots[1]->transform.localPosition, {0, 1, 0});
    ExpectNear(shots[2]->transform.localPosition, {9, 9, 9});
    // The third shot takes its start now, from (9, 9, 9), and still arrives with the others.
    Run(8);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_TRUE(s->IsActive());
    for (GameObject* shot : shots) ExpectNear(shot->transform.localPosition, end);
}

TEST_F(TweenSequenceTest, NestedSequenceLoopsInsideItsParent) {
    auto inner = Tweens::CreateSequence(*object);
    inner->Append(Linear(Tweens::LocalMoveX(object->transform, 2, 0.5f)));
    // Two loops of 0.5 s fill 1 s of the outer time line, so the y move begins at 1 s and the
    // outer duration is 1.5 s.
    inner->SetLoops(2);
    auto outer = Tweens::CreateSequence(*object);
    outer->Append(inner).Append(Linear(Tweens::LocalMoveY(object->transform, 1, 0.5f)));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    // At 0.75 s the inner sequence is halfway through its second loop, so x is at 1 again on its
    // way to 2.
    Run(3);
    ExpectNear(pos(), {1, 0, 0});
    Run(2);
    ExpectNear(pos(), {2, 0.5f, 0});
    EXPECT_EQ(system().Count(), 1u) << "only the outer sequence is driven by the system";
}

TEST_F(TweenSequenceTest, MemberOnADestroyedObjectJustStops) {
    GameObject* other = scene.CreateObject("other");
    // The sequence is linked to object and not to other, so it outlives other and finishes its
    // remaining member on time.
    auto s = Tweens::CreateSequence(*object);
    s->Insert(0, Linear(Tweens::LocalMoveX(other->transform, 4, 1)));
    s->Insert(0, Linear(Tweens::LocalMoveX(object->transform, 4, 1)));
    Run(1);
    scene.Destroy(other);
    Run(3);
    EXPECT_FLOAT_EQ(pos().x, 4);
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(TweenSequenceTest, SequenceDiesWithItsLinkAndKillsItsMembers) {
    GameObject* holder = scene.CreateObject("holder");
    auto s = Tweens::CreateSequence(*holder);
    TweenPtr move = Tweens::LocalMoveX(object->transform, 4, 1);
    s->Append(move);
    Run(1);
    scene.Destroy(holder);
    // The moved object still exists, but its tween belongs to the sequence and ends with it.
    Run(2);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(system().Count(), 0u);
}

// Each of the four refused placements logs one error and leaves the time lines as they were: s
// keeps its 1 s and third stays empty.
TEST_F(TweenSequenceTest, RefusesPlacementsThatWouldBreakItsTimeLine) {
    auto s = Tweens::CreateSequence(*object);
    TweenPtr move = Tweens::LocalMoveX(object->transform, 4, 1);
    s->Append(move);
    auto other = Tweens::CreateSequence(*object);
    other->Append(move);  // already placed
    s->Append(s);         // itself
    TweenPtr ran = Tweens::LocalMoveY(object->transform, 1, 1);
    // One frame starts both s and the free tween ran, which the next two refusals depend on.
    Run(1);
    auto third = Tweens::CreateSequence(*object);
    third->Append(ran);                                      // has already run
    s->Append(Tweens::LocalMoveZ(object->transform, 1, 1));  // s has started
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    EXPECT_FLOAT_EQ(third->Duration(), 0);
    size_t errors = 0;
    // The fixture captures the log in SetUp, so the refusals can be counted from its lines.
    for (const LogLine& line : Debug::Lines()) errors += line.error ? 1 : 0;
    EXPECT_EQ(errors, 4u);
}

}  // namespace
