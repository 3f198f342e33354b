#pragma once
// A scene with a stand-in run controller (whose moving flag the test sets), an upgrades manager and the
// power-up column with its five items, stepped with a fixed frame of 0.25 s so that times add up exactly.
#include <gtest/gtest.h>

#include <functional>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/PlayerMotion.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Tags.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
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
        PlayerPrefs::Reset();
        StoragePasswords::Reset();
        Time::Reset();
        Time::SetFixedStep(FRAME);
        GameObject* central = scene.CreateObject("GameController");
        central->tag = Tags::GAME_CONTROLLER;
        run = central->AddComponent<FakeRunController>();

        // Built switched off and woken once wired, as the scene builder does with every component that reads
        // its references on creation.
        GameObject* column = scene.CreateObject("PowerUps");
        column->SetActive(false);
        um = column->AddComponent<UpgradesManager>();
        ui = column->AddComponent<CollectibleUIController>();
        ui->shield = Item<CollectibleProgressController>("Shield");
        ui->wings = Item<CollectibleProgressController>("Wings");
        ui->haste = Item<HasteCollectibleProgressController>("Haste");
        ui->scoreX2 = Item<CollectibleProgressController>("ScoreX2");
        ui->snail = Item<SnailCollectibleProgressController>("Snail");
        column->SetActive(true);
    }

    void TearDown() override {
        Time::Reset();
        PlayerPrefs::Reset();
    }

    template <class T>
    T* Item(const char* name) {
        return scene.CreateObject(name, &ui->transform())->AddComponent<T>();
    }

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
