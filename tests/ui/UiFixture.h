#pragma once
// The whole game scene with its interface, real game modes and real dialogs, for the dialog tests: the
// fresh world of the run tests, helpers to crash a run, press a dialog's button by object name, press the
// back key, and services (video, interstitial) that the test switches on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/RunFixture.h"
#include "engine/Button.h"
#include "engine/TextLabel.h"
#include "engine/UiLayout.h"
#include "ui/ChallengeGameFailedDialogController.h"
#include "ui/ChallengeWonDialogController.h"
#include "ui/ContinueDialogController.h"
#include "ui/DialogLook.h"
#include "ui/HUDController.h"
#include "ui/NextLevelController.h"
#include "ui/RunFinishedDialogController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

class UiTest : public SceneFixture {
  protected:
    UiTest() {
        UiServices::Reset();
        RunFinishedDialogController::isBoostsHintNotShown = true;
        UiServices::Get().canPlayVideoAd = [this] { return videoAvailable; };
        UiServices::Get().playVideoAd = [this](std::function<void()> watched, std::function<void()> failed) {
            ++videosPlayed;
            onWatched = std::move(watched);
            onFailed = std::move(failed);
        };
        UiServices::Get().canShowInterstitial = [this] { return interstitialAvailable; };
        UiServices::Get().showInterstitial = [this] { ++interstitials; };
    }
    ~UiTest() override { UiServices::Reset(); }

    // Holds the character for n frames, lets go, and crashes the run; the dialogs' second passes.
    void RunAndCrash(int heldFrames = 60) {
        Input::PointerDown(PlayerScreen());
        Frames(heldFrames);
        Input::PointerUp();
        Frames(1);
        gc.PlayerOffLine();
        Seconds(1.1f);
    }
    void Back() {
        Input::KeyDown(KeyCode::Escape);
        Frames(1);
        Input::KeyUp(KeyCode::Escape);
    }
    // The button of that object name, wherever it is.
    Button* ButtonNamed(const std::string& name) const {
        for (Button* b : scene.FindObjectsOfType<Button>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    // A tap on the button's centre through the interface: down in one frame, up in the next; then the
    // dialogs it opened or closed finish their animation.
    void Tap(const std::string& name) {
        Button* b = ButtonNamed(name);
        ASSERT_NE(b, nullptr) << name;
        const Rect r = UiLayout::NodeOf(*b->gameObject()).ScreenBounds();
        const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        Input::PointerDown(centre);
        Frames(1);
        Input::PointerUp(centre);
        Frames(10);
    }
    bool Shown(const DialogController* d) const { return d && d->IsVisible(); }
    std::vector<std::string> VisibleDialogs() const {
        std::vector<std::string> out;
        for (const auto& f : ui.Fields())
            if (f.dialog && f.dialog->IsVisible()) out.push_back(f.name);
        return out;
    }

    UIController& ui = *UIController::uic;
    bool videoAvailable = false;
    bool interstitialAvailable = false;
    int videosPlayed = 0;
    int interstitials = 0;
    std::function<void()> onWatched, onFailed;
};
