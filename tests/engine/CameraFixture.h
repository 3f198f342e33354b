#pragma once
// A scene whose main camera (orthographic size 8, at the origin) looks at a 540×960 screen: the setting of
// the drawing tests.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"

class CameraFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetWindowSize(540, 960);
        camera = scene.CreateObject("camera")->AddComponent<Camera>();
        camera->orthographicSize = 8;
        camera->transform().localPosition = {0, 0, -10};
    }
    void TearDown() override { ResetGlobals(); }
    Scene scene;
    Camera* camera = nullptr;
};
