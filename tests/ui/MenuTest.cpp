// The main menu over the waiting run: its buttons slide out and in with the finger and the dialogs, the
// free-stuff button's rules, the settings switches, the exit question and the re-engagement bonus.
#include "UiFixture.h"
#include "analytics/RecordingAnalyticsService.h"
#include "engine/Application.h"
#include "progression/CurrencyController.h"
#include "storage/GameStats.h"
#include "storage/SecurePrefs.h"
#include "ui/FreeStuffButton.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/RetractableButton.h"
#include "ui/SettingsDialogController.h"

namespace {

// Drives the main menu with simulated touches, button presses and the back key, and checks where
// the buttons stand, which dialog is open and what was paid or stored. The menu keeps its buttons
// in two groups: both slide in when the character moves or a dialog opens, but once the run has
// moved only the move group returns. Sliding takes time, so the tests let about a second pass
// before they judge positions or tap the next button. The wallet, the profile and the analytics
// list are shared through the whole test, and payments are measured from a balance read
// beforehand.
class MenuTest : public UiTest {
  protected:
    MainMenuButtonsControl& menu = *MainMenuButtonsControl::mm;

    // The names of the buttons that are fully out.
    std::vector<std::string> Out() const {
        std::vector<std::string> out;
        for (const auto* group : {&menu.buttonsToHideOnMove, &menu.buttonsToHideOnStart})
            for (const RetractableButton* b : *group)
                if (!b->isClosing() && b->Position() == b->max) out.push_back(b->gameObject()->name);
        // Sorted so that the comparison does not depend on the order of the groups or of the
        // buttons in them.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Stricter than an empty Out(): a button halfway along is neither out nor fully closed, and
    // makes this false.
    bool AllIn() const {
        for (const auto* group : {&menu.buttonsToHideOnMove, &menu.buttonsToHideOnStart})
            for (const RetractableButton* b : *group)
                if (!b->IsFullyClosed()) return false;
        return true;
    }
    FreeStuffButton& Free() const {
        return *ButtonNamed("freeStuffButton")->gameObject()->GetComponent<FreeStuffButton>();
    }
    // Matches the event name alone and adds 1 for each hit, whatever the parameters.
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : fresh.analytics->events) n += e.name == name;
        return n;
    }
};

// In alphabetical order, because Out() sorts its names before they are compared.
const std::vector<std::string> EDGE = {"dailyChallengeButton", "leaderboardButton", "missionsButton",
                                       "settingsButton", "storeButton"};
// EDGE without the leaderboard and settings buttons, which belong to the start group and stay in
// once the run has moved.
const std::vector<std::string> MOVE_GROUP_EDGE = {"dailyChallengeButton", "missionsButton", "storeButton"};

TEST_F(MenuTest, ButtonsSlideAwayWhileTheCharacterMovesAndComeBackWhenTheFingerLifts) {
    StartFirstRun();
    Seconds(1);
    EXPECT_EQ(Out(), EDGE) << "a new run shows the whole menu (the free stuff waits for a video)";

    // Lifting before the run moved brings both groups back.
    Input::PointerDown(PlayerScreen());
    Frames(1);
    ASSERT_TRUE(gc.playerController->isMoving());
    Seconds(1);
    EXPECT_TRUE(AllIn());
    Input::PointerUp();
    Seconds(1);
    // The run had moved: the start group (settings, leaderboard) stays in.
    EXPECT_GT(gc.GetDistance(), 0.0f);
    EXPECT_EQ(Out(), MOVE_GROUP_EDGE);

    // While a dialog is up everything is in; closing it brings back the move group only.
    ui.ShowMissionDialog();
    Seconds(1);
    EXPECT_TRUE(AllIn());
    ui.missionDialog->Hide();
    Seconds(1);
    EXPECT_EQ(Out(), MOVE_GROUP_EDGE);
}

TEST_F(MenuTest, AMenuButtonOpensItsDialogOnlyWhileNoDialogIsUp) {
    StartFirstRun();
    Seconds(1);
    Tap("settingsButton");
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"settingsDialog"});
    EXPECT_TRUE(gc.IsDialogVisible);
    // A press on another menu button while the dialog is up (its button still sliding in) opens nothing.
    ButtonNamed("missionsButton")->Click();
    Frames(10);
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"settingsDialog"});
    Tap("settingsDialogClose");
    // The closed dialog lets the buttons slide back first; a tap needs its button out on the
    // screen.
    Seconds(1);
    for (const auto& [button, dialog] :
         std::vector<std::pair<std::string, std::string>>{{"missionsButton", "missionDialog"},
                                                          {"dailyChallengeButton", "dailyChallengeDialog"},
                                                          {"storeButton", "shopDialog"},
                                                          {"settingsButton", "settingsDialog"}}) {
        Tap(button);
        EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{dialog}) << button;
        // Closing by the back key has to free the menu again, or the next button in the list would
        // open nothing.
        Back();
        Seconds(1);
        EXPECT_TRUE(VisibleDialogs().empty()) << button;
    }
}

TEST_F(MenuTest, TheFreeStuffButtonWaitsForAVideoAndPaysGemsOnceADayThenCoins) {
    StartFirstRun();
    RetractableButton& button = *Free().button;
    Seconds(1);
    EXPECT_TRUE(button.IsFullyClosed()) << "no video ready";
    videoAvailable = true;
    Seconds(1);
    EXPECT_FALSE(button.isClosing()) << "out by itself once a video is ready";
    EXPECT_TRUE(Free().gems->activeSelf());
    EXPECT_FALSE(Free().coins->activeSelf());
    EXPECT_EQ(Free().MultText->text, "5x");

    // The menu holds it in while the character moves, video or not.
    Input::PointerDown(PlayerScreen());
    Seconds(1);
    EXPECT_TRUE(button.IsFullyClosed());
    Input::PointerUp();
    Seconds(1);
    EXPECT_FALSE(button.isClosing());

    const int gems = CurrencyController::cc().Gems(), coins = CurrencyController::cc().Coins();
    Tap("freeStuffButton");
    ASSERT_EQ(videosPlayed, 1);
    // The press only starts the video; the gems are paid in onWatched, so leaving out the callback
    // would pay nothing.
    EXPECT_TRUE(button.isClosing()) << "the button goes while the video plays";
    onWatched();
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + FreeStuffButton::FREE_GEMS);
    EXPECT_FALSE(GameStats::gs()->CanHaveFreeDiamond);
    Seconds(1);
    EXPECT_TRUE(button.IsFullyClosed()) << "in until the menu brings its group out again";
    // A short press and lift makes the menu pull its group in and bring it out again, and the
    // free-stuff button, held in since its last use, comes along.
    const auto pressAndLift = [this] {
        Input::PointerDown(PlayerScreen());
        Frames(2);
        Input::PointerUp();
        Seconds(1);
    };
    pressAndLift();
    EXPECT_EQ(Free().MultText->text, "80x") << "the day's gems are taken: coins next";
    EXPECT_TRUE(Free().coins->activeSelf());
    Tap("freeStuffButton");
    ASSERT_EQ(videosPlayed, 2);
    onWatched();
    // The second video leaves the gems at the first payment and adds coins instead: one gem reward
    // for the day, then FREE_COINS each time.
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + FreeStuffButton::FREE_GEMS);
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + FreeStuffButton::FREE_COINS);
    // A failed video pays nothing.
    pressAndLift();
    Tap("freeStuffButton");
    ASSERT_EQ(videosPlayed, 3);
    onFailed();
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + FreeStuffButton::FREE_COINS);
}

TEST_F(MenuTest, EachSettingsSwitchIsStoredInTheProfile) {
    StartFirstRun();
    auto& settings = *static_cast<SettingsDialogController*>(ui.settingsDialog);
    struct Case {
        const char* press;
        bool music, sound;
        const char* shownMusic;
        const char* shownSound;
    };
    // The rows build on each other, starting with both on. A button is named after the state it
    // shows, so pressing MusicSwitchOn turns music off and puts MusicSwitchOff in its place. After
    // the fourth row both are on again.
    const Case cases[] = {
        {"MusicSwitchOn", false, true, "MusicSwitchOff", "SoundSwitchOn"},
        {"SoundSwitchOn", false, false, "MusicSwitchOff", "SoundSwitchOff"},
        {"MusicSwitchOff", true, false, "MusicSwitchOn", "SoundSwitchOff"},
        {"SoundSwitchOff", true, true, "MusicSwitchOn", "SoundSwitchOn"},
    };
    ui.ShowSettingsDialog();
    Frames(10);
    for (const Case& c : cases) {
        Tap(c.press);
        EXPECT_EQ(GameStats::gs()->IsMusicOn, c.music) << c.press;
        EXPECT_EQ(GameStats::gs()->IsSoundOn, c.sound) << c.press;
        // The default of -1 differs from both stored values, so a key that was never written fails
        // instead of passing for "off".
        EXPECT_EQ(SecurePrefs::GetInt(GameStats::MUSIC_ON, -1), c.music ? 1 : 0) << c.press;
        EXPECT_EQ(SecurePrefs::GetInt(GameStats::AUDIO_ON, -1), c.sound ? 1 : 0) << c.press;
        EXPECT_TRUE(ButtonNamed(c.shownMusic)->gameObject()->activeInHierarchy()) << c.press;
        EXPECT_TRUE(ButtonNamed(c.shownSound)->gameObject()->activeInHierarchy()) << c.press;
        EXPECT_EQ(settings.musicIconOn->activeSelf(), c.music);
        EXPECT_EQ(settings.musicIconOff->activeSelf(), !c.music);
    }
    // Opening again shows the stored state.
    settings.Hide();
    Seconds(1);
    // Only the field is changed, past the switch, so the audio itself stays on as the last row
    // left it.
    GameStats::gs()->IsMusicOn = false;
    ui.ShowSettingsDialog();
    EXPECT_TRUE(settings.musicButtonOn->activeSelf())
        << "the audio controller's state, not the profile field";
}

TEST_F(MenuTest, TheBackKeyAsksToQuitOnlyOnTheMainScreenAndQuittingSaves) {
    StartFirstRun();
    Back();
    Frames(10);
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"exitDialog"});
    EXPECT_TRUE(gc.IsDialogVisible);
    // The back key closes it, and that same key asks nothing more.
    Back();
    Frames(1);
    EXPECT_TRUE(VisibleDialogs().empty());
    Seconds(1);
    // With another dialog up the key closes that one and opens nothing.
    ui.ShowMissionDialog();
    Frames(10);
    Back();
    Seconds(1);
    EXPECT_TRUE(VisibleDialogs().empty());

    Back();
    Frames(10);
    // Set in memory only; finding 1234 in the stored preferences after the tap proves that
    // quitting saved it.
    GameStats::gs()->Highscore = 1234;
    EXPECT_FALSE(Application::quitRequested());
    Tap("ExitButton");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Events("Exit"), 1);
    EXPECT_EQ(SecurePrefs::GetInt(GameStats::HIGHSCORE, 0), 1234);
}

TEST_F(MenuTest, TheBackKeyDuringAMovingRunPausesItUnderTheExitDialog) {
    StartFirstRun();
    Input::PointerDown(PlayerScreen());
    Frames(30);
    ASSERT_TRUE(gc.IsMoving);
    Back();
    Frames(1);
    ASSERT_EQ(VisibleDialogs(), std::vector<std::string>{"exitDialog"});
    // Read once the dialog is up. The distance must then stay exactly equal over 3 s, so no
    // tolerance is used.
    const float distance = gc.GetDistance();
    Seconds(3);
    EXPECT_EQ(gc.GetDistance(), distance) << "the finger still held, the run waits under the dialog";
    EXPECT_FALSE(gc.IsMoving);
    Back();
    Seconds(1);
    // The finger has been down since before the dialog, and that old press does not carry on; it
    // must be lifted before a new one can move the character.
    Input::PointerUp();
    Frames(1);
    Input::PointerDown(PlayerScreen());
    Frames(30);
    EXPECT_GT(gc.GetDistance(), distance) << "a new press goes on";
}

TEST_F(MenuTest, TheReengagementBonusPaysFiveGemsOncePerClosing) {
    StartFirstRun();
    const int gems = CurrencyController::cc().Gems();
    ui.ShowReengagementDialog();
    Frames(10);
    // Two presses in the frame that closes it, and the back key: one payment.
    ButtonNamed("CollectBonusButton")->Click();
    ButtonNamed("reengagementBonusDialogClose")->Click();
    Back();
    Seconds(1);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + 5);
    EXPECT_EQ(Events("Reengagement"), 1);
    // The payment belongs to closing an open dialog, so a Hide() on one already closed must add
    // nothing.
    ui.reengagementBonusDialog->Hide();
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + 5) << "hiding a closed dialog pays nothing";
    ui.ShowReengagementDialog();
    Frames(10);
    // This time the collect button is not touched: the back key alone brings the second 5, making
    // 10 since the start.
    Back();
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + 10) << "each closing of an opened dialog pays";
}

}  // namespace
