#pragma once
// A scene for tween tests, stepped with exact binary frame times so loop boundaries are not blurred.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/TweenSystem.h"
#include "engine/Tweens.h"

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        Debug::Capture();
        object = scene.CreateObject("object");
    }
    void TearDown() override { ResetGlobals(); }

    // Runs `frames` frames of `dt` seconds each.
    void Run(int frames, float dt = 0.25f) {
        Time::SetFixedStep(dt);
        for (int i = 0; i < frames; ++i) scene.Step(0);
    }
    // Runs one frame of exactly `dt` seconds.
    void Frame(float dt) { Run(1, dt); }

    Vector3& pos() { return object->transform.localPosition; }
    TweenSystem& system() { return scene.GetSystem<TweenSystem>(); }

    Scene scene;
    GameObject* object = nullptr;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}
