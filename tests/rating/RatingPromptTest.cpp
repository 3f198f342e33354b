// The rating prompt in the real game scene: the end-of-run dialog counts the runs, the due prompt waits
// until that dialog has been left and opens over the next still run, holds the character, gives way to a
// dialog that comes up over it, and its answers (rate now, later, never, the cross and the back key) do
// what they say, also across a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "rating/RatingDialog.h"
#include "rating/RatingManager.h"
#include "rating/RatingScene.h"
#include "rating/RatingScheduler.h"
#include "ui/UiFixture.h"

namespace {

class RatingPromptTest : public UiTest {
  protected:
    RatingPromptTest() {
        // A player in the fifth day of play and the fifth start: three more runs make the prompt due.
        DateTime::SetClockForTests(DateTime(2027, 3, 1, 9, 0, 0).Ticks());
        for (int i = 0; i < 4; ++i) RatingScene::StartOfProgram();
        DateTime::AdvanceClockForTests(4 * DateTime::TICKS_PER_DAY);
        RatingScene::StartOfProgram();
        manager = RatingScene::Build(scene, objects.ui.canvas->transform());
    }

    // A run crashed and given up: the end-of-run dialog is up.
    void FinishARun() {
        RunAndCrash(1);
        Tap("continueGameDialogClose");
        ASSERT_TRUE(Shown(ui.gameFinished));
    }
    // Three finished runs, the last one left by playing again.
    void PlayUntilThePromptOpens() {
        StartFirstRun();
        for (int i = 0; i < 3; ++i) {
            FinishARun();
            if (i < 2) Tap("PlayAgain");
        }
        ASSERT_TRUE(manager->IsPromptWaiting());
        Tap("PlayAgain");
        ASSERT_TRUE(manager->IsPromptOpen());
    }
    // The game as the next start finds it: a new manager and dialog over the same stored values.
    void Restart() {
        scene.DestroyImmediate(manager->dialogUI->gameObject());
        scene.DestroyImmediate(manager->gameObject());
        RatingScene::StartOfProgram();
        manager = RatingScene::Build(scene, objects.ui.canvas->transform());
    }
    std::vector<std::string> RatingEvents() const {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : fresh.analytics->events)
            if (e.name == "Rating") out.push_back(e.parameterName + "=" + AnalyticsValueText(e.value));
        return out;
    }

    RatingManager* manager = nullptr;
};

TEST_F(RatingPromptTest, ThePromptOpensOnlyOnceTheEndOfRunDialogIsLeftAndHoldsTheNextRun) {
    StartFirstRun();
    for (int i = 0; i < 3; ++i) {
        FinishARun();
        // Counted as the dialog came up; due on the third, but it waits behind the end-of-run dialog.
        EXPECT_EQ(RatingScheduler::CustomEventCount(), i < 2 ? i + 1 : 0);
        Seconds(2);
        EXPECT_FALSE(manager->IsPromptOpen());
        if (i < 2) Tap("PlayAgain");
    }
    EXPECT_TRUE(manager->IsPromptWaiting());
    Tap("PlayAgain");
    ASSERT_TRUE(manager->IsPromptOpen());
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_TRUE(gc.IsDialogVisible);
    EXPECT_TRUE(VisibleDialogs().empty());
    // The run's dialog flag holds the character, also when something hides the other dialogs.
    ui.HideAllDialogs();
    Frames(1);
    EXPECT_TRUE(gc.IsDialogVisible);
    EXPECT_TRUE(manager->IsPromptOpen());
    // A dialog that comes up over it (a house banner's press opens one) goes first; the prompt returns.
    ui.ShowDailyChallengeDialog();
    Frames(2);
    EXPECT_FALSE(manager->IsPromptOpen());
    EXPECT_TRUE(manager->IsPromptWaiting());
    EXPECT_TRUE(gc.IsDialogVisible) << "the other dialog's flag is left alone";
    ui.dailyChallengeDialog->Hide();
    Frames(12);
    EXPECT_TRUE(manager->IsPromptOpen());
    EXPECT_TRUE(gc.IsDialogVisible);
    EXPECT_TRUE(RatingEvents().empty());

    Tap("RateLaterButton");
    EXPECT_FALSE(manager->IsPromptOpen());
    EXPECT_FALSE(gc.IsDialogVisible);
    EXPECT_EQ(RatingEvents(), std::vector<std::string>{"RateLater=0"});
    Input::PointerDown(PlayerScreen());
    Frames(30);
    EXPECT_GT(gc.GetDistance(), 0.0f) << "the run goes on after the answer";
}

TEST_F(RatingPromptTest, EachAnswerDoesWhatItSaysAndRateNowAndNeverHoldAcrossRestarts) {
    struct Case {
        const char* answer;  // a button, or "back" for the back key
        std::vector<std::string> events;
        bool silenced;
        bool storePageOpened;
    };
    const Case cases[] = {
        {"RateNowButton", {"RateNow=1", "RateNever=2"}, true, true},
        {"RateNeverButton", {"RateNever=2"}, true, false},
        {"RateLaterButton", {"RateLater=0"}, false, false},
        {"ratingDialogClose", {"RateLater=0"}, false, false},
        {"back", {"RateLater=0"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        manager->ResetStoredState();
        PlayerPrefs::SetInt(RatingScheduler::GameLaunchedCountKey, 4);
        fresh.analytics->events.clear();
        Debug::Reset();
        Debug::Capture();
        manager->OpenPrompt();
        Frames(10);
        ASSERT_TRUE(manager->IsPromptOpen());
        if (std::string(c.answer) == "back")
            Back();
        else
            Tap(c.answer);
        Frames(10);
        EXPECT_FALSE(manager->IsPromptOpen());
        EXPECT_FALSE(gc.IsDialogVisible);
        EXPECT_EQ(RatingEvents(), c.events);
        EXPECT_EQ(RatingManager::IsSilenced(), c.silenced);
        EXPECT_EQ(PlayerPrefs::GetInt(RatingManager::neverShowKey), c.silenced ? 1 : 0);
        EXPECT_EQ(Debug::Contains("OpenURL https://holdline.example.org/"), c.storePageOpened);

        // Six days and three runs after a restart: due again unless silenced.
        Restart();
        DateTime::AdvanceClockForTests(6 * DateTime::TICKS_PER_DAY);
        for (int i = 0; i < 3; ++i) manager->IncrementCustomEventCount();
        EXPECT_EQ(manager->IsPromptWaiting(), !c.silenced);
        EXPECT_EQ(manager->scheduler == nullptr, c.silenced);
    }
}

TEST_F(RatingPromptTest, AnEditedNeverEntryKeepsThePromptSilentUnlessItIsZero) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool silenced;
        bool errorLine;
    };
    const std::string_view key = RatingManager::neverShowKey;
    const Case cases[] = {
        {"absent", [&] { PlayerPrefs::DeleteKey(key); }, false, false},
        {"zero", [&] { PlayerPrefs::SetInt(key, 0); }, false, false},
        {"one", [&] { PlayerPrefs::SetInt(key, 1); }, true, false},
        {"negative", [&] { PlayerPrefs::SetInt(key, -3); }, true, false},
        {"text", [&] { PlayerPrefs::SetString(key, "no"); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::Reset();
        Debug::Capture();
        c.store();
        Restart();
        EXPECT_EQ(RatingManager::IsSilenced(), c.silenced);
        EXPECT_EQ(manager->scheduler == nullptr, c.silenced);
        EXPECT_EQ(Debug::Contains("NeverShow is not a whole number"), c.errorLine);
        // Said once: the next start finds a sound value.
        Debug::Reset();
        Debug::Capture();
        Restart();
        EXPECT_EQ(RatingManager::IsSilenced(), c.silenced);
        EXPECT_FALSE(Debug::Contains("NeverShow"));
    }
}

// A due prompt at moments when it must wait, by number.
class RatingPromptWaits : public RatingPromptTest, public ::testing::WithParamInterface<int> {
  public:
    void Hold(int frames) {
        Input::PointerDown(PlayerScreen());
        Frames(frames);
    }
    void Crash() {
        Hold(30);
        Input::PointerUp();
        Frames(1);
        gc.PlayerOffLine();
    }
};

TEST_P(RatingPromptWaits, ADuePromptWaitsWhileTheRunMovesOrADialogIsUp) {
    StartFirstRun();
    switch (GetParam()) {
        case 0:  // the character moves
            Hold(60);
            break;
        case 1:  // the run has moved and paused with the finger lifted
            Hold(60);
            Input::PointerUp();
            break;
        case 2:  // a crashed run, before its continue dialog opens
            Crash();
            break;
        case 3:  // the continue dialog
            Crash();
            Seconds(1.5f);
            ASSERT_TRUE(Shown(ui.continueGameDialog));
            break;
        case 4:  // a menu dialog
            ui.ShowSettingsDialog();
            break;
    }
    manager->scheduler->showCallback();
    Frames(GetParam() == 2 ? 30 : 60);
    EXPECT_FALSE(manager->IsPromptOpen());
    EXPECT_TRUE(manager->IsPromptWaiting());
}

INSTANTIATE_TEST_SUITE_P(Moments, RatingPromptWaits, ::testing::Range(0, 5));

}  // namespace
