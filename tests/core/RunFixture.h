#pragma once
// The whole game scene for the run tests: the real track content and "Player" template (without line
// detectors, so only the test ends a run), the power-up column, the audio on a silent device that keeps every
// request, and game modes that record when their dialogs would open and whether a rewarded video is offered.
// A 540 × 960 screen (60 pixels per world unit), frames of 1/60 s, a seeded generator, a fresh data folder
// and settings store, recorded analytics, and no wallet, tracking counters or profile left from another test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "app/GameScene.h"
#include "audio/AudioController.h"
#include "collectibles/CollectibleUIController.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/IngameStats.h"
#include "core/SinglePlayerGameManager.h"
#include "engine/AudioDevice.h"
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
#include "engine/SortingLayers.h"
#include "engine/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerTemplate.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "storage/GameStats.h"
#include "storage/StoragePasswords.h"
#include "track/TileLibrary.h"

// A game mode whose dialogs are counted instead of shown.
template <class Mode>
class RecordingMode : public Mode {
  public:
    int continueDialogs = 0;
    int gameOverDialogs = 0;
    bool videoAvailable = false;

  protected:
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void OpenContinueDialog() override { ++continueDialogs; }
    void OpenGameOverDialog() override {
        ++gameOverDialogs;
        Mode::OpenGameOverDialog();
    }
};

using RecordingSP = RecordingMode<SinglePlayerGameManager>;
using RecordingCH = RecordingMode<ChallengeGameManager>;

// The resets, before the scene is built and after it is gone.
struct FreshWorld {
    FreshWorld() {
        ResetGlobals();
        Debug::Capture();
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-run-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        PlayerPrefs::Open(folder);
        Random::Seed(11);
        Time::SetFixedStep(1.0f / 60.0f);
        Screen::SetAspect(Screen::PORTRAIT_ASPECT);
        Screen::SetWindowSize(540, 960);
        AudioDevice::Set(&audio);
        auto service = std::make_unique<RecordingAnalyticsService>();
        analytics = service.get();
        TalvikAnalytics::SetService(std::move(service));
    }
    ~FreshWorld() {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    SilentAudioDevice audio;
    RecordingAnalyticsService* analytics = nullptr;
};

inline std::shared_ptr<const TileLibrary> RunLibrary() {
    static const auto library = std::make_shared<const TileLibrary>(*TileContent::Load());
    return library;
}

// The real game scene over a fresh world, stepped by whole frames of 1/60 s.
class SceneFixture : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // The first frame sets up the first run.
    void StartFirstRun() {
        Frames(1);
        ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning);
        ASSERT_NE(gc.playerController, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // The character's centre in screen pixels, where a press picks it up.
    Vector2 PlayerScreen() const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(gc.PlayerTransform()->position());
        return {p.x, p.y};
    }

    GameSceneObjects BuildScene() {
        PlayerTemplate::Register(scene);
        return GameScene::Build(scene, RunLibrary());
    }

    FreshWorld fresh;
    Scene scene;
    GameSceneObjects objects = BuildScene();
    Controller& gc = *Controller::c;
};

class RunTest : public SceneFixture {
  protected:
    RunTest() {
        gc.spgm->gameObject()->SetActive(false);
        gc.cgm->gameObject()->SetActive(false);
        sp = scene.CreateObject("RecordingSP")->AddComponent<RecordingSP>();
        GameObject* ch = scene.CreateObject("RecordingCH");
        ch->SetActive(false);
        cg = ch->AddComponent<RecordingCH>();
        gc.spgm = sp;
        gc.cgm = cg;
    }

    void PressOnPlayer(float dx = 0) {
        const Vector2 at = PlayerScreen();
        Input::PointerDown({at.x + dx, at.y});
    }
    void Release() { Input::PointerUp(); }
    // Presses on the character and holds it still for n frames.
    void Hold(int n) {
        PressOnPlayer();
        Frames(n);
    }

    // How often a clip was asked for since the test began.
    int Played(const std::shared_ptr<AudioClip>& clip) const {
        const auto& r = fresh.audio.requests();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const SilentAudioDevice::Request& q) {
            return q.clip == clip && !q.loop;
        }));
    }
    int Tracked(TItems kind) const { return TrackingEngine::te().GetTrackedItem(kind).Total; }
    bool Logged(const std::string& name) const {
        for (const auto& e : fresh.analytics->events)
            if (e.name == name) return true;
        return false;
    }

    CollectibleUIController& powerUps = *CollectibleUIController::c;
    RecordingSP* sp = nullptr;
    RecordingCH* cg = nullptr;
};
