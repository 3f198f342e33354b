#pragma once
// A scene with a stand-in run controller (whose moving flag the test sets) and the power-up column as the
// game builds it, stepped with a fixed frame of 0.25 s so that times add up exactly.
#include <gtest/gtest.h>

#include <functional>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/PlayerMotion.h"
#include "collectibles/PowerUpColumn.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Tags.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "progression/UpgradesManager.h"
#include "storage/StoragePasswords.h"

// Updates before the column, as the real run controller does when the scene is built in its order.
struct FakeRunController : Component, PlayerMotion {
    bool moving = true;
    std::function<void()> onUpdate;
    bool IsPlayerMoving() const override { return moving; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class PowerUpTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 0.25f;

    void SetUp() override {
        ResetGlobals();
        Time::SetFixedStep(FRAME);
        GameObject* central = scene.CreateObject("GameController");
        central->tag = Tags::GAME_CONTROLLER;
        run = central->AddComponent<FakeRunController>();

        ui = PowerUpColumn::Build(scene);
        um = ui->um;
    }

    void TearDown() override { ResetGlobals(); }

    static float Fill(const CollectibleProgressController* item) { return item->progressBarImg->fillAmount; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.5f)); }

    float Y(const CollectibleProgressController* item) const { return item->transform().localPosition.y; }

    Scene scene;
    FakeRunController* run = nullptr;
    UpgradesManager* um = nullptr;
    CollectibleUIController* ui = nullptr;
};
