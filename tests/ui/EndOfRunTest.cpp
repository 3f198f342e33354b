// The end-of-run, challenge-won and challenge-lost dialogs: what they show and pay, the level part's
// commit, prices and count, and the HUD's numbers.
#include "UiFixture.h"
#include "core/Cache.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "social/SocialCache.h"
#include "storage/GameStats.h"
#include "track/NewTileController.h"
#include "ui/HUDUpdaters.h"

// Plays real runs and challenges through the UI fixture up to their result dialogs, presses
// buttons by name, and compares labels, wallet, stats and HUD with worked numbers. The figures go
// from the run's tally in IngameStats into the dialog, and from there into the wallet or the
// stored level. These objects are global, so cases in one test share them and mostly compare
// differences or set the starting values again. StartFirstRun has to come before any dialog, and
// videoAvailable or interstitialAvailable before the crash or press that depends on it. A video
// reports back only when the test calls onWatched.
TEST_F(UiTest, DoublingARunWithNoGemsAndSevenCoins) {
    StartFirstRun();
    videoAvailable = true;
    CurrencyController& wallet = CurrencyController::cc();
    RunAndCrash();
    Tap("continueGameDialogClose");
    ASSERT_TRUE(Shown(ui.gameFinished));
    // The run's tally as it ended: 7 coins, no gems.
    IngameStats::GetIGS().Coins = 7;
    IngameStats::GetIGS().Gems = 0;
    // The balance is read before the dialog is shown again, so the 7 coins expected below cover
    // showing and doubling together; a payment made by both would be noticed.
    const int coins = wallet.Coins(), gems = wallet.Gems();
    // The dialog already opened with the crash's own tally; showing it again makes it take up the
    // 7 coins and 0 gems written above.
    ui.gameFinished->JustShow();
    ASSERT_TRUE(ui.gameFinished->doubleRewardButton->activeSelf());
    Tap("doubleRewardButton");
    // The button goes at the press, before the video has reported anything, so one run cannot ask
    // for a second doubling.
    EXPECT_FALSE(ui.gameFinished->doubleRewardButton->activeSelf());
    onWatched();
    EXPECT_EQ(wallet.Coins(), coins + 7);
    EXPECT_EQ(wallet.Gems(), gems);
    // The label shows the doubled total, 2 * 7 = 14, while the wallet grows by just the extra 7.
    // Zero gems double to zero.
    EXPECT_EQ(ui.gameFinished->coinsText->text, "14");
    EXPECT_EQ(ui.gameFinished->gemsText->text, "0");
}

TEST_F(UiTest, ChallengeRewardsAndTheirDoubles) {
    struct Case {
        bool greatGame;
        int coinsNow, gemsNow, coinsDoubled, gemsDoubled;
    };
    // Each amount is the gain since before the crash: winning pays 200 coins and the video 200
    // more, 400 in all; a great game pays 15 gems, then 15 more for 30.
    const std::vector<Case> cases = {{false, 200, 0, 400, 0}, {true, 0, 15, 0, 30}};
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.greatGame ? "great game: gems" : "normal: coins");
        auto sc = std::make_shared<SocialCache>(8);
        // A friend's score of 0 is met by a run that scores nothing, so a tie counts as won and
        // the character need not move.
        sc->Score = 0;
        sc->IsGoodChallengeGame = c.greatGame;
        gc.StartChallengeGame(sc);
        Frames(2);
        CurrencyController& wallet = CurrencyController::cc();
        // The wallet keeps what the earlier case paid, so the checks below use differences from
        // this point.
        const int coins = wallet.Coins(), gems = wallet.Gems();
        // With a video on offer the crash first offers the continue; giving it up wins the challenge.
        videoAvailable = true;
        gc.PlayerOffLine();
        Seconds(1.1f);
        ASSERT_TRUE(Shown(ui.continueGameDialog));
        // The back key gives up the continue just as the dialog's close button would.
        Back();
        Frames(10);
        ChallengeWonDialogController& d = *ui.challengeWonDialog;
        ASSERT_TRUE(d.IsVisible());
        EXPECT_EQ(wallet.Coins() - coins, c.coinsNow);
        EXPECT_EQ(wallet.Gems() - gems, c.gemsNow);
        EXPECT_EQ(d.coinsReward->activeSelf(), !c.greatGame);
        // Both labels hold their text in either case; which reward the player sees is decided by
        // the active state of its object, as checked for coinsReward above.
        EXPECT_EQ(d.rewardCoinsText->text, "200x");
        EXPECT_EQ(d.rewardGemsDoubleText->text, "30x");
        Tap("challengeWonDoubleRewardButton");
        onWatched();
        onWatched();  // a repeated callback pays nothing more
        EXPECT_EQ(wallet.Coins() - coins, c.coinsDoubled);
        EXPECT_EQ(wallet.Gems() - gems, c.gemsDoubled);
        EXPECT_TRUE(d.coinsRewardD->activeSelf());
        EXPECT_FALSE(d.coinsRewardN->activeSelf());
        Tap("ChallengeWonNewGame");
        EXPECT_EQ(gc.gm, gc.spgm);
    }
}

// No video is on offer here, so the crash leads straight to the failed dialog without the continue
// question.
TEST_F(UiTest, ALostChallengeShowsTheScoresAndReplaysAfterTheInterstitial) {
    StartFirstRun();
    auto sc = std::make_shared<SocialCache>(8);
    sc->Score = 500;
    gc.StartChallengeGame(sc);
    Frames(2);
    gc.PlayerOffLine();
    Seconds(1.1f);
    ChallengeGameFailedDialogController& d = *ui.challengeGameFailedDialog;
    ASSERT_TRUE(d.IsVisible());
    EXPECT_EQ(d.scoreText->text, "0");
    // The difference is the own score minus the friend's: 0 - 500 = -500, with its sign, unlike
    // the HUD's label.
    EXPECT_EQ(d.scoreDiffText->text, "-500");
    interstitialAvailable = true;
    Tap("ChallengePlayAgain");
    EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead) << "waits 0.3 s";
    // The second press falls into the wait before the restart and must not start another
    // interstitial.
    Tap("ChallengePlayAgain");
    EXPECT_EQ(interstitials, 1);
    // 0.2 s is enough because the two taps have already used up the rest of the 0.3 s.
    Seconds(0.2f);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_EQ(gc.gm, gc.cgm);
    EXPECT_TRUE(VisibleDialogs().empty());
}

// The run's share is added to the stored progress when the dialog opens. A sum of 1 or more raises
// the level and drops the surplus: 0.7 + 0.5 = 1.2 gives level 7 with 0, not 0.2. At the top level
// the progress ends at 0 and the level stays.
TEST_F(UiTest, TheLevelPartCommitsProgressAndPricesTheRest) {
    struct Case {
        const char* what;
        int level;
        float stored, run;
        int levelAfter;
        float progressAfter;
        int price;
        bool unlockShown;
    };
    const std::vector<Case> cases = {
        {"a new player", 6, 0.0f, 0.0f, 6, 0.0f, 4, true},
        {"0.7 and 0.2 leave 0.9", 6, 0.7f, 0.2f, 6, 0.9f, 1, true},
        {"0.7 and 0.5 reach the next level with 0 left", 6, 0.7f, 0.5f, 7, 0.0f, 0, true},
        {"the top level: coming soon, price 0", 25, 0.5f, 0.3f, 25, 0.0f, 0, false},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStats& gs = gc.GetGameStats();
        // Level and progress are written before the new game starts, since the previous case has
        // changed both.
        gs.SetLevel(c.level);
        gs.CurrentProgress = c.stored;
        gc.PlayNewSPGame();
        Frames(2);
        // The run's progress is its score over the score the level needs.
        const int needed =
            static_cast<int>(IngameStats::GetNextLevelAtScore(static_cast<float>(c.level - 5)));
        RunAndCrash(1);
        // With the factor at 1 the score set below counts once, so c.run is exactly the share the
        // run adds.
        IngameStats::GetIGS().Factor = 1;
        // Hidden directly, because its close button would open the finished dialog before the
        // score below is set.
        ui.continueGameDialog->Hide();
        // The half point keeps a product that lands just under a whole number from losing a point
        // if it is cut to an integer; the 0.01 tolerance below absorbs it.
        gc.gm->score = c.run * static_cast<float>(needed) + 0.5f;
        ui.ShowSingleplayerGameFinishedDialog();
        Frames(1);
        NextLevelController& n = *ui.gameFinished->nextLevel;
        // Level and progress are checked one frame after opening, long before the count ends: the
        // commit does not wait for the animation.
        EXPECT_EQ(gs.Level, c.levelAfter);
        EXPECT_NEAR(gs.CurrentProgress, c.progressAfter, 0.01f);
        EXPECT_EQ(n.gemsToUnlock->text, std::to_string(c.price));
        EXPECT_EQ(n.commingSoon->activeSelf(), !c.unlockShown);
        // Long enough for the score to count up to its end in each case.
        Seconds(40);
        EXPECT_FALSE(n.isNotFinished);
        EXPECT_EQ(n.scoreText->text, std::to_string(IngameStats::GetIGS().GetTotalScore()));
        // The unlock button stays only if there is a next level and the run has not reached it. In
        // the third case level 6 became 7, so the finished sign takes its place.
        EXPECT_EQ(n.unlockButton->activeSelf(), c.unlockShown && c.levelAfter == c.level);
        EXPECT_EQ(n.finishedSign->activeSelf(), c.levelAfter > c.level);
        ui.HideAllDialogs();
    }
}

TEST_F(UiTest, UnlockingWithGemsTakesThePriceFromTheBalanceOnce) {
    StartFirstRun();
    RunAndCrash(1);
    Tap("continueGameDialogClose");
    ASSERT_TRUE(Shown(ui.gameFinished));
    CurrencyController& wallet = CurrencyController::cc();
    ASSERT_EQ(wallet.Gems(), 5);
    ui.gameFinished->nextLevel->gemsToUnlock->text = "0";  // what the label says does not matter
    Tap("UnlockNextLevel");
    // The second press finds the level already unlocked. The balance goes 5 - 4 = 1 and the level
    // 6 to 7, once.
    Tap("UnlockNextLevel");
    EXPECT_EQ(wallet.Gems(), 1);
    EXPECT_EQ(gc.GetGameStats().Level, 7);
    EXPECT_TRUE(ui.gameFinished->levelUnlocked->activeSelf());
    // Not affordable: the price is red and a press changes nothing.
    Tap("PlayAgain");
    RunAndCrash(1);
    Tap("continueGameDialogClose");
    NextLevelController& n = *ui.gameFinished->nextLevel;
    EXPECT_EQ(n.gemsToUnlock->color, DialogLook::WARNING);
    Tap("UnlockNextLevel");
    EXPECT_EQ(wallet.Gems(), 1);
    EXPECT_EQ(gc.GetGameStats().Level, 7);
}

// With nothing to count, the animation must end in its first frame instead of waiting for a step
// that never comes.
TEST_F(UiTest, AScoreOfZeroFinishesTheCountAtOnce) {
    StartFirstRun();
    RunAndCrash(1);
    Tap("continueGameDialogClose");
    NextLevelController& n = *ui.gameFinished->nextLevel;
    Frames(1);
    EXPECT_FALSE(n.isNotFinished);
    EXPECT_EQ(n.scoreText->text, "0");
}

TEST_F(UiTest, TheHudShowsTheRunAndTheDistanceToTheFriend) {
    StartFirstRun();
    Frames(1);
    HUDController& hud = *HUDController::hud;
    EXPECT_TRUE(hud.spHUD->activeSelf());
    EXPECT_FALSE(hud.challengeHUD->activeSelf());
    auto* gems = hud.spHUD->GetComponentInChildren<GemsHUDUpdater>();
    EXPECT_EQ(gems->label->text, "5");
    auto sc = std::make_shared<SocialCache>(8);
    sc->Score = 500;
    gc.StartChallengeGame(sc);
    Frames(2);
    EXPECT_TRUE(hud.challengeHUD->activeSelf());
    auto* diff = hud.challengeHUD->GetComponentInChildren<ScoreDiffHUDUpdater>();
    // The label drops the sign, so 0 against 500 reads "500", and the colour alone tells that the
    // player is behind.
    EXPECT_EQ(diff->label->text, "500");
    EXPECT_EQ(diff->label->color, Color(1, 0, 0, 1));
    struct Case {
        int diff;
        const char* text;
        Color color;
    };
    for (const Case& c : std::vector<Case>{
             {0, "0", Color(0, 1, 0, 1)}, {-3, "3", Color(1, 0, 0, 1)}, {12, "12", Color(0, 1, 0, 1)}}) {
        // The argument is the own score minus the friend's: -3 shows a red "3", and being level at
        // 0 already counts as green.
        diff->SetScore(c.diff);
        EXPECT_EQ(diff->label->text, c.text);
        EXPECT_EQ(diff->label->color, c.color);
    }
    gc.PlayerOffLine();
    Seconds(1.1f);
    Tap("ChallengeFailedNewGame");
    EXPECT_TRUE(hud.spHUD->activeSelf());
}

TEST_F(UiTest, ThePreviewTileIsBorrowedWhileTheDialogShowsAndGivenBackByHideAll) {
    StartFirstRun();
    RunAndCrash(1);
    const std::string kind = *NewTileController::TileAt(gc.ProfileLevel() + 1);
    Tap("continueGameDialogClose");
    // Counted while the dialog holds the tile, which is why giving it back makes the count idle +
    // 1.
    const size_t idle = Cache::c->IdleCount(kind);
    RunFinishedDialogController& d = *ui.gameFinished;
    ASSERT_NE(d.nextTile, nullptr);
    EXPECT_EQ(d.nextTile->tag, kind);
    EXPECT_NE(d.nextLevelCamera->sprite, nullptr);
    // Parked far from the track, where neither the player nor the camera comes.
    EXPECT_LT(d.nextTile->transform.position().x, -500.0f);
    ui.HideAllDialogs();
    // The pointer is cleared with the return, so the dialog keeps no hold on a tile the cache may
    // hand out again.
    EXPECT_EQ(d.nextTile, nullptr);
    EXPECT_EQ(Cache::c->IdleCount(kind), idle + 1);
}

TEST_F(UiTest, PlayAgainAfterAnInterstitialNeverOffersTheBoostHint) {
    // The hint is made due all the time, so its absence after the first run comes from the
    // interstitial and not from a missing upgrade.
    UiServices::Get().shouldShowUpgradeAvailableHint = [] { return true; };
    StartFirstRun();
    interstitialAvailable = true;
    RunAndCrash(1);
    Tap("continueGameDialogClose");
    Tap("PlayAgain");
    Seconds(0.4f);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_FALSE(Shown(ui.boostUpgradeAvailableDialog));
    // The skipped hint is not used up: the flag stays set and the hint can still come after a
    // later run.
    EXPECT_TRUE(RunFinishedDialogController::isBoostsHintNotShown);
    // Without an interstitial the hint comes once after play again.
    interstitialAvailable = false;
    for (int run = 0; run < 2; ++run) {
        RunAndCrash(1);
        Tap("continueGameDialogClose");
        Tap("PlayAgain");
        EXPECT_EQ(Shown(ui.boostUpgradeAvailableDialog), run == 0) << run;
        ui.HideAllDialogs();
    }
}

TEST_F(UiTest, TheResultDialogsWriteTheirAnalyticsEvents) {
    StartFirstRun();
    // Counts over the whole recorded list, so an expected 1 also rules out the same event having
    // been written earlier in the test.
    auto count = [&](const std::string& name, const std::string& parameter) {
        return std::count_if(
            fresh.analytics->events.begin(), fresh.analytics->events.end(),
            [&](const AnalyticsEvent& e) { return e.name == name && e.parameterName == parameter; });
    };
    auto sc = std::make_shared<SocialCache>(8);
    sc->Score = 0;
    sc->IsGoodChallengeGame = true;
    gc.StartChallengeGame(sc);
    Frames(2);
    gc.PlayerOffLine();
    Seconds(1.1f);
    EXPECT_EQ(count("ChallengeGameWon", "GoodGame"), 1);
    Tap("ChallengeWonNewGame");
    RunAndCrash(1);
    Tap("ContinueWithGems");
    EXPECT_EQ(count("GameCWG", "ContinueWithGems"), 1);
    ui.ShowBoostsAvailableInfoDialog();
    EXPECT_EQ(count("BoostsSBNPD", "ShowBoostsNowPossibleDialog"), 1);
}
