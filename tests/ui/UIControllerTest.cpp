// The dialog opener: its twenty dialogs, HideAllDialogs' order and exception, the dialog flag, and the
// delayed saves after result dialogs.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "UiFixture.h"
#include "engine/PlayerPrefs.h"
#include "social/SocialCache.h"

namespace {

// Opens dialogs through the UI controller and checks which panels are visible, what the shared
// dialog flag says, whether the player can move, and what has reached the settings file. The flag
// is one boolean and not a count of open dialogs, so the order of showing and hiding decides its
// value. Hiding takes effect at once for the flag and the buttons, while the panel stays active
// until its fade is over. The file is read afresh on each call, and one that does not exist yet
// gives an empty text, in which a search finds nothing.
std::string SettingsFile(const std::filesystem::path& folder) {
    std::ifstream in(folder / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(UiTest, EveryDialogFieldIsItsOwnPanelAndHideAllClosesTheNineteenInOrder) {
    const auto fields = ui.Fields();
    std::set<const DialogController*> distinct;
    for (const auto& f : fields) {
        ASSERT_NE(f.dialog, nullptr) << f.name;
        EXPECT_EQ(f.dialog->gameObject()->name, f.name);
        EXPECT_FALSE(f.dialog->IsVisible()) << f.name;
        // The set drops repeats, so a size of 20 proves that no two fields point to the same
        // panel.
        distinct.insert(f.dialog);
    }
    EXPECT_EQ(distinct.size(), 20u);
    // The order in which HideAllDialogs goes through them. The twentieth, reengagementBonusDialog,
    // is not in the list and therefore stays open.
    const std::vector<std::string> order = {"shopDialog",
                                            "gameFinished",
                                            "infoDialog",
                                            "settingsDialog",
                                            "exitDialog",
                                            "cookiesConsentDialog",
                                            "notEnoughGemsInfoDialog",
                                            "dailyChallengeDialog",
                                            "continueGameDialog",
                                            "boostUpgradeAvailableDialog",
                                            "challengeDialog",
                                            "goodGameChallengeDialog",
                                            "challengeInfoDialog",
                                            "newChallengeInfoDialog",
                                            "challengeGameFailedDialog",
                                            "challengeWonDialog",
                                            "ownChallengeDialog",
                                            "challengeBeatenDialog",
                                            "missionDialog"};
    // Asserted first, so that the loop below cannot index past the end of either list.
    ASSERT_EQ(ui.dialogs.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(ui.dialogs[i]->gameObject()->name, order[i]) << i;
}

TEST_F(UiTest, HideAllDialogsLeavesTheReengagementBonusOpenWithTheFlagDown) {
    StartFirstRun();
    ui.ShowReengagementDialog();
    ui.ShowMissionDialog();
    ui.ShowChallengeInfoDialog();
    ui.ShowInfoDialog();
    ASSERT_TRUE(gc.IsDialogVisible);
    ui.HideAllDialogs();
    // The flag is down although the bonus dialog is still showing, so it cannot be used to ask
    // whether a dialog is open.
    EXPECT_FALSE(gc.IsDialogVisible);
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"reengagementBonusDialog"});
    // The hidden ones fade out and then are switched off; the bonus stays.
    Seconds(0.5f);
    EXPECT_FALSE(ui.missionDialog->gameObject()->activeSelf());
    EXPECT_TRUE(ui.reengagementBonusDialog->gameObject()->activeSelf());
}

TEST_F(UiTest, TheFlagFollowsTheLastOperation) {
    StartFirstRun();
    struct Case {
        const char* what;
        std::function<void()> act;
        bool flag;
    };
    // The rows run in sequence on the same flag. Challenge info does not touch it: down stays
    // down, up stays up. In the last row hiding challenge info clears it while the missions dialog
    // is still open.
    const std::vector<Case> cases = {
        {"continue dialog opens", [&] { ui.ShowGreenContinueGameDialog(); }, true},
        {"continue dialog hides", [&] { ui.continueGameDialog->Hide(); }, false},
        {"challenge info leaves the flag down", [&] { ui.ShowChallengeInfoDialog(); }, false},
        {"missions raise it", [&] { ui.ShowMissionDialog(); }, true},
        {"challenge info leaves it up", [&] { ui.ShowChallengeInfoDialog(); }, true},
        {"closing one clears it though another is open", [&] { ui.challengeInfoDialog->Hide(); }, false},
    };
    for (const Case& c : cases) {
        c.act();
        Frames(1);
        EXPECT_EQ(gc.IsDialogVisible, c.flag) << c.what;
    }
}

TEST_F(UiTest, ADialogBlocksThePlayerUntilItCloses) {
    StartFirstRun();
    ui.ShowMissionDialog();
    Input::PointerDown(PlayerScreen());
    Frames(30);
    // The finger is held for 30 frames, yet the distance stays exactly 0 under the dialog.
    EXPECT_EQ(gc.GetDistance(), 0.0f);
    Input::PointerUp();
    Frames(1);
    Back();
    EXPECT_FALSE(gc.IsDialogVisible);
    Input::PointerDown(PlayerScreen());
    Frames(30);
    EXPECT_GT(gc.GetDistance(), 0.0f);
}

// At 60 frames a second 0.1 s is 6 frames. The first save is due at frame 6; the second dialog
// opens at frame 3, so its save is due at frame 9. The checks fall at frames 3, 7 and 10. If the
// second dialog restarted the first timer, nothing would be written by frame 7.
TEST_F(UiTest, TwoResultDialogsInARowStartTwoDelayedSaves) {
    StartFirstRun();
    PlayerPrefs::SetString("first", "1");
    ui.ShowChallengeGameFailedDialog(10, -5, 3);
    Frames(3);
    EXPECT_EQ(SettingsFile(fresh.folder).find("first"), std::string::npos) << "saved before 0.1 s";
    ui.ShowChallengeGameFailedDialog(10, -5, 3);
    Frames(4);  // the first save is done, the second not yet
    EXPECT_NE(SettingsFile(fresh.folder).find("first"), std::string::npos);
    // Set after the first save has run, so only the second save can bring it into the file.
    PlayerPrefs::SetString("second", "2");
    EXPECT_EQ(SettingsFile(fresh.folder).find("second"), std::string::npos);
    Frames(3);
    EXPECT_NE(SettingsFile(fresh.folder).find("second"), std::string::npos);
}

TEST_F(UiTest, ADialogThatFadesOutIgnoresItsButtons) {
    StartFirstRun();
    Frames(1);
    const int gems = CurrencyController::cc().Gems();
    RunAndCrash();
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    // The gem button is pressed; its release lands while the dialog already fades out.
    Button* pay = ButtonNamed("ContinueWithGems");
    ASSERT_NE(pay, nullptr);
    pay->Click();
    // The first click has paid and begun the fade, so this one reaches a closing dialog: one gem
    // is taken and the run is continued once.
    pay->Click();
    EXPECT_EQ(CurrencyController::cc().Gems(), gems - 1);
    EXPECT_EQ(gc.currentGameTimesContinued, 1);
    EXPECT_TRUE(ui.continueGameDialog->gameObject()->activeSelf()) << "still fading";
    Seconds(0.5f);
    EXPECT_FALSE(ui.continueGameDialog->gameObject()->activeSelf());
}

TEST_F(UiTest, ATitleWrittenLaterStillFitsAndPushesTheContentDown) {
    StartFirstRun();
    DialogController* d = ui.ownChallengeDialog;
    Transform* window = d->window;
    // The title is taken to be the window's first child; a change in how the window is built would
    // break this lookup.
    TextLabel* title = window->gameObject()->children().front()->GetComponent<TextLabel>();
    GameObject* body = nullptr;
    for (const auto& child : window->gameObject()->children())
        if (child->name == "Body") body = child.get();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(title, nullptr);
    // Written before the dialog opens, so the layout has to measure the new text and not the one
    // it was built with.
    title->text = "Eine ziemlich lange Überschrift, die zweimal umbricht";
    ui.ShowOwnChallengeDialog();
    Frames(2);
    // The long text is handled in two ways at once: the font shrinks and the label still grows
    // taller, past 120.
    EXPECT_LT(title->fontSize, DialogLook::TITLE_SIZE);
    EXPECT_GT(title->size.y, 120.0f);
    // The body starts below the title's bottom edge.
    EXPECT_LE(body->transform.localPosition.y, title->transform().localPosition.y - title->size.y);
}
