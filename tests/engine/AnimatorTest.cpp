/*
 * Drives an Animator over a parent and child object and checks the values it writes to their
 * transforms and sprite. The fixture fixes the time step at 0.1 s and registers a looping clip and
 * a one-shot clip, so each expected pose can be worked out by hand. Tests move time on either
 * through scene.Step or by passing their own delta to Advance.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::SetFixedStep(0.1f);
        root = scene.CreateObject("octopus");
        arm = scene.CreateObject("arm", &root->transform);
        armSprite = arm->AddComponent<SpriteRenderer>();
        animator = root->AddComponent<Animator>();

        AnimationClip idle{"idle", true, {}};
        idle.AddTrack(AnimatedProperty::RotationZ, "arm").keys = {AnimationClip::Key(0, 0.0f),
                                                                  AnimationClip::Key(1, 10.0f)};
        AnimationClip attack{"attack_top", false, {}};
        attack.AddTrack(AnimatedProperty::LocalPosition, "arm").keys = {
            AnimationClip::Key(0, Vector3{0, 0, 0}), AnimationClip::Key(0.4f, Vector3{0, 2, 0})};
        attack.AddTrack(AnimatedProperty::Color, "arm").keys = {
            AnimationClip::Key(0, Color::white()), AnimationClip::Key(0.4f, Color(1, 0, 0, 0.5f))};
        // With no path given, this track drives the animator's own object, while the "arm" tracks
        // drive the child.
        attack.AddTrack(AnimatedProperty::LocalScale).keys = {AnimationClip::Key(0.2f, Vector3{2, 2, 1})};
        animator->AddClip(idle);
        animator->AddClip(attack);
        animator->BindTrigger("attack", "attack_top");
        animator->defaultClip = "idle";
    }
    void TearDown() override { ResetGlobals(); }

    Scene scene;
    GameObject *root = nullptr, *arm = nullptr;
    SpriteRenderer* armSprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipThenTheDefaultResumes) {
    scene.Step(0);  // starts idle
    EXPECT_TRUE(animator->IsPlaying("idle"));
    // The fixed step counts even though Step is given 0: 10 degrees per second for 0.1 s is 1
    // degree.
    EXPECT_NEAR(arm->transform.localEulerAngles().z, 1, 1e-3f);

    animator->SetTrigger("attack");
    EXPECT_TRUE(animator->IsPlaying("attack_top"));
    scene.Step(0);
    scene.Step(0);  // 0.2 s in
    // Halfway through 0.4 s: y is half of 2, and green has gone from 1 to 0.5.
    EXPECT_NEAR(arm->transform.localPosition.y, 1, 1e-4f);
    EXPECT_NEAR(armSprite->color.g, 0.5f, 1e-4f);
    EXPECT_EQ(root->transform.localScale, (Vector3{2, 2, 1}));  // a single key holds its value

    scene.Step(0);
    scene.Step(0);  // 0.4 s: the end, and back to idle
    // The end pose is written before idle takes over, and idle has only a rotation track, so
    // position and colour stay.
    EXPECT_EQ(arm->transform.localPosition, (Vector3{0, 2, 0}));
    EXPECT_EQ(armSprite->color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(animator->IsPlaying("idle"));

    animator->SetTrigger("attack_top");  // a clip's own name works as a trigger
    EXPECT_TRUE(animator->IsPlaying("attack_top"));
    animator->SetTrigger("no such trigger");
    EXPECT_TRUE(animator->IsPlaying("attack_top"));
}

TEST_F(AnimatorTest, LoopingClipWrapsAndAClipWithoutDefaultHoldsItsEnd) {
    animator->defaultClip = "";
    animator->Play("idle");
    for (int i = 0; i < 15; ++i) animator->Advance(0.1f);  // 1.5 s into a 1 s loop
    // 1.5 s wraps to 0.5 s, which is 5 degrees.
    EXPECT_NEAR(arm->transform.localEulerAngles().z, 5, 1e-2f);
    animator->SetTrigger("attack");
    // One long advance overshoots the 0.4 s clip and must land exactly on the last key.
    animator->Advance(1.0f);
    EXPECT_EQ(animator->currentClip(), "");
    EXPECT_EQ(arm->transform.localPosition, (Vector3{0, 2, 0}));
}

}  // namespace
