// The dialogs of friend challenges in the running scene with its interface: the challenge button after a
// long run, sending from the challenge dialog, the new-challenge note, and the leaderboard screen.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "social/ChallengeLink.h"
#include "social/ChallengerName.h"
#include "social/Leaderboard.h"
#include "social/LocalInviteLinkService.h"
#include "social/Nickname.h"
#include "social/NicknamePanel.h"
#include "social/SocialGaming.h"
#include "social/SocialServices.h"
#include "ui/ChallengeFirndsDialogController.h"
#include "ui/LeaderboardDialogController.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/SocialDialogs.h"
#include "ui/UiFixture.h"

namespace {

// FillServices runs in the constructor, so the social services are in place before a test body
// starts a run. The destructor resets Application because the clipboard text the tests read is
// static state, which would otherwise carry over into the next test.
class ChallengeDialogsTest : public UiTest {
  protected:
    ChallengeDialogsTest() { SocialDialogs::FillServices(); }
    ~ChallengeDialogsTest() override { Application::Reset(); }

    // A run past 50 units (held for 25 s of game time) that ends with no gems for a continue.
    void LongRunEnds() {
        // Debiting the whole balance leaves exactly zero whatever the player started with. With
        // gems left, the crash could lead to a continue offer instead of the finished-run dialog
        // checked below.
        CurrencyController::cc().DebitGems(CurrencyController::cc().Gems());
        // 25 * 60 is 1500 frames, which at 60 frames a second gives the 25 s of game time.
        RunAndCrash(25 * 60);
        // A failed ASSERT in a helper returns from the helper only, so the calling test still goes
        // on to its next line.
        ASSERT_GT(gc.GetDistance(), 50.0f);
        ASSERT_TRUE(Shown(ui.gameFinished));
    }
};

TEST_F(ChallengeDialogsTest, TheChallengeButtonOpensTheDialogThatSendsThePaysOnceAndGoesBack) {
    StartFirstRun();
    LongRunEnds();
    // The balance is read after the run has ended, so coins picked up on the way cannot be
    // mistaken for the reward.
    const int coins = CurrencyController::cc().Coins();
    Tap("challengeButton");
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"challengeDialog"});
    auto* dialog = static_cast<ChallengeFirndsDialogController*>(ui.challengeDialog);
    ASSERT_NE(dialog->rewardRow, nullptr);
    EXPECT_TRUE(dialog->rewardRow->activeSelf()) << "the reward shows until the first send";

    Tap("CopyLinkButton");
    EXPECT_EQ(Application::lastClipboardText(), SocialGaming::sg->LastLink());
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means the
    // text starts with this prefix.
    EXPECT_EQ(Application::lastClipboardText().rfind("holdline://challenge?game=", 0), 0u);
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + SocialGaming::REWARD_COINS);
    EXPECT_FALSE(dialog->rewardRow->activeSelf());
    EXPECT_EQ(dialog->statusText->text, Texts::ChallengeLinkCopied());

    // This second send uses another channel on purpose: the balance must still be one reward above
    // the starting value, so the payment is tied to the challenge and not to the button.
    Tap("EmailButton");
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + SocialGaming::REWARD_COINS) << "paid once";
    // No mail program is needed here; the opened address is observed through the log.
    EXPECT_TRUE(Debug::Contains("OpenURL mailto:?subject="));

    Back();
    Frames(10);
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"gameFinished"}) << "back to the end of the run";
}

TEST_F(ChallengeDialogsTest, TheNewChallengeNoteShowsTheChallengerSafely) {
    SocialServices::SetInvites(std::make_unique<LocalInviteLinkService>(
        fresh.folder,
        ChallengeLink::Compose(
            R"({"UN":"<i>Zo\u00eb</i> \u202eand a far too long name","UID":"f","GID":"g","TIME":"0","L":9,)"
            R"("S":77,"UG":3,"T":[{"T":"TILE_0"}]})")));
    SocialGaming::sg->GetChallengeLinkData();
    StartFirstRun();
    ASSERT_EQ(VisibleDialogs(), std::vector<std::string>{"newChallengeInfoDialog"});
    const auto* note = ui.newChallengeInfoDialog;
    EXPECT_EQ(note->challengerText->text, "<i>Zo\xC3\xAB</i> and a fa\xE2\x80\xA6");
    // The record's L is 9 but the label reads 4, so the level is converted for display, while the
    // score and the gems appear as recorded.
    EXPECT_EQ(note->levelText->text, "4");
    EXPECT_EQ(note->scoreText->text, "77");
    EXPECT_EQ(note->availableGemsText->text, "3");
    EXPECT_TRUE(gc.IsDialogVisible) << "the replay waits for the note";
    Tap("StartChallenge");
    EXPECT_TRUE(VisibleDialogs().empty());
    EXPECT_EQ(gc.gm, gc.cgm);
}

TEST_F(ChallengeDialogsTest, TheLeaderboardScreenListsTheFinishedRunAndEditsTheNickname) {
    StartFirstRun();
    LongRunEnds();
    // The finished-run dialog is still open at this point and has to go before the leaderboard is
    // shown.
    ui.HideAllDialogs();
    Leaderboard::ShowLeaderboard();
    Frames(10);
    LeaderboardDialogController* screen = SocialDialogs::Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(gc.IsDialogVisible);
    ASSERT_EQ(screen->shownRows.size(), 1u);
    // The expected row is built from the live nickname and score. For the name Ann and a score of
    // 412 it would be "1 Ann 412 (you)".
    EXPECT_EQ(screen->shownRows[0], "1 " + gc.nickname->name() + " " +
                                        std::to_string(IngameStats::GetIGS().GetTotalScore()) + " (you)");
    EXPECT_TRUE(screen->rows[0].highlight->gameObject()->activeSelf());
    EXPECT_FALSE(screen->emptyText->gameObject()->activeInHierarchy());

    Button* edit = ButtonNamed("EditNicknameButton");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->gameObject()->activeInHierarchy());
    Tap("EditNicknameButton");
    EXPECT_TRUE(screen->gameObject()->GetComponentInChildren<NicknamePanel>(true)->isEditing());
    Button* done = ButtonNamed("DoneNicknameButton");
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->gameObject()->activeInHierarchy());
    InputField* field = screen->gameObject()->GetComponentInChildren<InputField>(true);
    ASSERT_NE(field, nullptr);
    // The surrounding spaces must be gone both from the nickname in memory and from the stored
    // preference once Done is tapped.
    field->text = "  Skipper ";
    Tap("DoneNicknameButton");
    EXPECT_EQ(gc.nickname->name(), "Skipper");
    EXPECT_EQ(PlayerPrefs::GetString(Nickname::NICKNAME_KEY), "Skipper");

    // Closing the screen must also clear gc.IsDialogVisible, which was set when it opened.
    Back();
    Frames(10);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(gc.IsDialogVisible);
}

}  // namespace
