#pragma once
// A small game scene for the player's tests: a 512 × 1024 screen and a camera of size 8 at (0, 8), so one
// world unit is 64 pixels and screen (256, 256) is world (0, 4); a run controller that is Controller::c but
// never wakes (no strip, no profile), in the running state; the "Player" template instantiated through it
// and put at (0, 4, -1) for a new run; the power-up column with its shield and wings; a fresh data folder
// for the tracking counters. Frames last 1/60 s, the random generator is seeded, the log is captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerTemplate.h"
#include "progression/TrackingEngine.h"
#include "storage/StoragePasswords.h"

class PlayerTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr float PPU = 64;  // screen pixels per world unit
    static constexpr Vector3 START{0, 4, -1};

    void SetUp() override {
        ResetGlobals();
        Debug::Capture();
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-player-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        PlayerPrefs::Open(folder);
        Random::Seed(7);
        Time::SetFixedStep(FRAME);
        Screen::SetAspect(0.5f);
        Screen::SetWindowSize(512, 1024);

        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform.localPosition = {0, 8, -10};
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 8;

        GameObject* column = scene.CreateObject("PowerUps");
        column->SetActive(false);
        powerUps = column->AddComponent<CollectibleUIController>();
        powerUps->shield =
            scene.CreateObject("Shield", &column->transform)->AddComponent<CollectibleProgressController>();
        powerUps->wings =
            scene.CreateObject("Wings", &column->transform)->AddComponent<CollectibleProgressController>();
        column->SetActive(true);

        // Switched off, so it never wakes; the tests play its part in the run.
        GameObject* central = scene.CreateObject("GameController");
        central->tag = Tags::GAME_CONTROLLER;
        central->SetActive(false);
        controller = central->AddComponent<Controller>();
        Controller::c.Set(controller);
        controller->currentState = UpdateState::GameIsRunning;

        PlayerTemplate::Register(scene);
        controller->AddPlayer();
        player = controller->playerController;
        ASSERT_NE(player, nullptr);
        player->initialPosition = START;
        player->NewGame();
        player->EnableMoving();
    }

    void TearDown() override {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
    void Press(Vector2 screen) {
        Input::PointerDown(screen);
        Frames();
    }
    void Drag(Vector2 screen) {
        Input::PointerMove(screen);
        Frames();
    }
    void Release() {
        Input::PointerUp();
        Frames();
    }

    Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    Vector3 PlayerPosition() const { return player->transform().position(); }
    int Tracked(TItems item) { return TrackingEngine::te().GetTrackedItem(item).Total; }

    std::filesystem::path folder;
    Scene scene;
    Camera* camera = nullptr;
    CollectibleUIController* powerUps = nullptr;
    Controller* controller = nullptr;
    PlayerController* player = nullptr;
};
