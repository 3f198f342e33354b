/*
 * Plays whole runs in simulated frames and checks what the two game modes do with them: how
 * distance becomes score, what pickups pay, and what follows a crash. Tests start a run through
 * the fixture, move it by holding the character, or end it directly with PlayerOffLine, then let
 * time pass and read counters, tracking totals and saved data. The wallet, the profile level and
 * the tracking totals are shared with the running game, so a test that loops over cases resets
 * them or compares differences. Challenge runs are started on top of a first ordinary run.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "collectibles/CollectibleProgressController.h"
#include "core/CameraFollowsPlayer.h"
#include "core/RunFixture.h"
#include "social/SocialCache.h"
#include "storage/IOUtils.h"

namespace {

class GameModesTest : public RunTest {
  protected:
    // Emptying the wallet before crediting makes the balance exactly `gems`, whatever the profile
    // or an earlier case left in it: from 5, SetGems(3) debits 5 and credits 3.
    void SetGems(int gems) {
        CurrencyController& wallet = CurrencyController::cc();
        wallet.DebitGems(wallet.Gems());
        wallet.CreditGems(gems);
    }
    // A friend's record to replay: level 8, a friend who reached `score` and spent `usedGems` on continues.
    static std::shared_ptr<const SocialCache> Record(int score, int usedGems) {
        auto sc = std::make_shared<SocialCache>(8);
        sc->Score = score;
        sc->UsedGems = usedGems;
        return sc;
    }
};

// At profile level 6 the factor is 6 - 5 = 1, so score and distance can be compared directly. The
// distance is read before the frame because the score of a frame is taken from the distance
// reached by the previous one.
TEST_F(GameModesTest, AtTheFirstLevelTheScoreIsTheDistanceOneFrameBehind) {
    StartFirstRun();
    ASSERT_EQ(gc.ProfileLevel(), 6);
    PressOnPlayer();
    for (int i = 0; i < 120; ++i) {
        const float before = gc.GetDistance();
        Frames(1);
        ASSERT_FLOAT_EQ(sp->Score(), before) << "frame " << i;
    }
    EXPECT_GT(gc.GetDistance(), 4.0f);
    // The whole points reported add up to the score rounded, however the frames split it.
    EXPECT_EQ(Tracked(TItems::SCORE), GameManager::RoundHalfToEven(sp->Score()));
}

// The factor is (10 - 5) * 2 = 10. The tolerance grows with the distance, to about 5e-4 at 4
// units, because the float error of the product grows with it.
TEST_F(GameModesTest, AtLevelTenWithTheDoublerTheScoreGrowsByTenPerUnit) {
    GameStats::gs()->Level = 10;
    StartFirstRun();
    powerUps.ActivateScore(100);
    PressOnPlayer();
    for (int i = 0; i < 120; ++i) {
        const float before = gc.GetDistance();
        Frames(1);
        ASSERT_NEAR(sp->Score(), 10 * before, 1e-4f * (1 + before)) << "frame " << i;
    }
    EXPECT_GT(gc.GetDistance(), 4.0f);
    EXPECT_EQ(sp->GetScoreFactor(), 10);
}

TEST_F(GameModesTest, ScoreFactorIsTheLevelAboveFiveDoubledByTheDoubler) {
    struct Case {
        int level;
        bool doubler;
        int factor;
    };
    const std::vector<Case> cases = {
        {6, false, 1}, {6, true, 2}, {10, false, 5}, {10, true, 10}, {25, false, 20}};
    // The run is started once and the level is changed under it, so the factor has to follow the
    // profile's present level rather than one remembered from the start.
    StartFirstRun();
    for (const Case& c : cases) {
        GameStats::gs()->Level = c.level;
        // Clears the doubler of the case before; otherwise level 10 without it would inherit the
        // doubler from {6, true} and give 10 instead of 5.
        powerUps.NewGame();
        if (c.doubler) powerUps.ActivateScore(-1);
        EXPECT_EQ(sp->GetScoreFactor(), c.factor) << "level " << c.level << " doubler " << c.doubler;
    }
}

// Tracking receives the rounded new score minus the rounded old one, so the parts cancel out to
// the rounded end score: 0, then 2, then 0 make 2. A tie goes to the even neighbour, which is why
// 1.5 and 2.5 both give 2.
TEST_F(GameModesTest, ScoreProgressIsReportedInWholePointsRoundedHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    for (const Case& c :
         std::vector<Case>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.49f, 2}, {2.51f, 3}, {-0.5f, 0}})
        EXPECT_EQ(GameManager::RoundHalfToEven(c.value), c.rounded) << c.value;
    StartFirstRun();
    sp->UpdateScore(0.5f);  // 0 -> 0.5: 0 and 0
    sp->UpdateScore(1.5f);  // 0.5 -> 1.5: 0 and 2
    sp->UpdateScore(2.5f);  // 1.5 -> 2.5: 2 and 2
    EXPECT_EQ(Tracked(TItems::SCORE), 2);
    EXPECT_EQ(sp->GetScore(), 2);
}

// Whether a crash offers the continue depends on the continues used, the video and the gems.
TEST_F(GameModesTest, CrashOffersTheContinueWhenTheVideoOrTheGemsCanPay) {
    struct Case {
        int continuesUsed;
        bool video;
        int gems;
        bool offered;
    };
    // The price doubles with each continue used: 1, 2, 4. A balance equal to the price is enough,
    // so 4 gems pay the third continue and 3 do not.
    const std::vector<Case> cases = {
        {0, true, 0, true},    // the video pays the first continue
        {1, true, 1, false},   // but not the second, which costs 2
        {0, false, 1, true},   // 1 gem pays the first
        {0, false, 0, false},  //
        {2, false, 4, true},   // the third costs 4
        {2, false, 3, false},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE("continues " + std::to_string(c.continuesUsed) + ", video " + std::to_string(c.video) +
                     ", gems " + std::to_string(c.gems));
        sp->PlayAgain();
        // Both counters run on across cases, so they are cleared to let each case expect exactly 0
        // or 1.
        sp->continueDialogs = sp->gameOverDialogs = 0;
        sp->videoAvailable = c.video;
        SetGems(c.gems);
        // Set after PlayAgain, so the crash sees this case's count whatever starting a run does to
        // it.
        gc.currentGameTimesContinued = c.continuesUsed;
        gc.PlayerOffLine();
        ASSERT_EQ(gc.currentState, UpdateState::PlayerIsDead);
        // The checks at 0.9 s and 1.1 s enclose the one-second wait without depending on the exact
        // frame in which it ends.
        Seconds(0.9f);
        EXPECT_EQ(sp->continueDialogs + sp->gameOverDialogs, 0) << "a dialog waits one second";
        Seconds(0.2f);
        EXPECT_EQ(sp->continueDialogs, c.offered ? 1 : 0);
        EXPECT_EQ(sp->gameOverDialogs, c.offered ? 0 : 1);
        Seconds(1.5f);
        EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead)
            << "no dialog opens yet, so the run stays ended";
    }
}

// The line detector ends a run from inside a frame; its one-second wait must not count that frame twice.
TEST_F(GameModesTest, ACrashInsideAFrameOpensTheContinueDialogExactlySixtyFramesLater) {
    // Crashes from within a component's Update, so the wait starts in the middle of a frame. The
    // flag is cleared before the call, so one arming causes one crash.
    struct CrashInUpdate : Component {
        bool armed = false;
        void Update() override {
            if (!armed) return;
            armed = false;
            Controller::c->PlayerOffLine();
        }
    };
    auto* crasher = scene.CreateObject("crasher")->AddComponent<CrashInUpdate>();
    StartFirstRun();
    // Five gems cover the first continue, which costs 1, so the crash leads to the continue dialog
    // and not to game over.
    SetGems(5);
    crasher->armed = true;
    // This is the crash frame. Counting it towards the wait would bring the dialog after 59
    // further frames instead of 60.
    Frames(1);
    ASSERT_EQ(gc.currentState, UpdateState::PlayerIsDead);
    Frames(59);
    EXPECT_EQ(sp->continueDialogs, 0) << "59 frames are less than a second";
    Frames(1);
    EXPECT_EQ(sp->continueDialogs, 1);
}

TEST_F(GameModesTest, GameOverFinishesTheRunAtOnceAndSavesTheMissionsTwoSecondsLater) {
    StartFirstRun();
    SetGems(0);
    Hold(30);
    const float distance = gc.GetDistance();
    // Shows that nothing was stored beforehand, so the same call succeeding after the crash proves
    // that the crash did the saving.
    ASSERT_FALSE(IOUtils::LoadTracker());
    gc.PlayerOffLine();
    EXPECT_TRUE(IOUtils::LoadTracker()) << "the tracking counters are saved when the run finishes";
    ASSERT_NE(gc.socialCache, nullptr);
    EXPECT_EQ(gc.socialCache->Score, sp->GetScore()) << "the record is prepared for sending";
    EXPECT_EQ(gc.socialCache->Distance, distance);
    // Checks at 1.9 s and 2.1 s enclose the two-second delay; by then the game-over dialog, due
    // after one second, has been requested as well.
    Seconds(1.9f);
    EXPECT_FALSE(IOUtils::LoadMissions());
    Seconds(0.2f);
    EXPECT_TRUE(IOUtils::LoadMissions());
    EXPECT_EQ(sp->gameOverDialogs, 1);
}

TEST_F(GameModesTest, SwitchingTheModeOffEndsItsWaitingRoutines) {
    StartFirstRun();
    SetGems(0);
    gc.PlayerOffLine();
    // Half a second in, both the dialog's one-second wait and the missions' two-second wait are
    // pending. The two seconds after the switch-off would outlast both if they were still running.
    Seconds(0.5f);
    sp->gameObject()->SetActive(false);
    Seconds(2.0f);
    EXPECT_EQ(sp->gameOverDialogs, 0);
    EXPECT_FALSE(IOUtils::LoadMissions());
}

// The record's 3 used gems are the whole budget: the continues at 1 and 2 use it up, and the third
// at 4 is refused. The wallet's 100 gems would pay for it, so they show that the challenge neither
// reads nor debits them.
TEST_F(GameModesTest, ChallengeContinuesArePaidFromTheFriendsGemsOnly) {
    StartFirstRun();
    SetGems(100);
    gc.StartChallengeGame(Record(1000, 3));
    ASSERT_EQ(gc.gm, static_cast<GameManager*>(cg));
    EXPECT_EQ(cg->RunLevel(), 8);
    EXPECT_EQ(cg->GetCurrentGems(), 3);
    for (int price : {1, 2}) {
        gc.PlayerOffLine();
        Seconds(1.1f);
        ASSERT_EQ(cg->continueDialogs, 1) << "price " << price;
        cg->continueDialogs = 0;
        ASSERT_EQ(gc.GetGemsForContinue(), price);
        // The test pays and revives by hand, in that order, because the dialog is only counted
        // here and no player answers it.
        ASSERT_TRUE(cg->SpendGems(price));
        gc.Reborn();
        ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning);
    }
    EXPECT_EQ(cg->GetCurrentGems(), 0);
    EXPECT_FALSE(cg->SpendGems(4));
    EXPECT_EQ(cg->gemsSpent, 3) << "a refused payment changes nothing";
    gc.PlayerOffLine();
    Seconds(1.1f);
    EXPECT_EQ(cg->continueDialogs, 0);
    EXPECT_EQ(cg->gameOverDialogs, 1) << "the third continue costs 4, whatever the wallet holds";
    EXPECT_EQ(CurrencyController::cc().Gems(), 100);
}

TEST_F(GameModesTest, ChallengeAgainstAScoreOfZeroIsWonInTheFirstMovingFrame) {
    StartFirstRun();
    gc.StartChallengeGame(Record(0, 0));
    // Score and target are both 0 during these frames, so a plain comparison of the two would
    // already declare a win; movement is needed too.
    Frames(10);
    EXPECT_TRUE(cg->isGameNotWonYet) << "standing still wins nothing";
    EXPECT_EQ(Played(objects.audio->applause), 0);
    PressOnPlayer();
    Frames(1);  // the player takes the press; the world moves from the next frame on
    ASSERT_TRUE(gc.IsMoving);
    ASSERT_EQ(gc.GetDistance(), 0.0f);
    Frames(1);
    EXPECT_FALSE(cg->isGameNotWonYet);
    // The score stays at or above 0 in every later frame, so a single applause shows that the win
    // is acted on once and not per frame.
    Frames(30);
    EXPECT_EQ(Played(objects.audio->applause), 1) << "won once";
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning) << "the run goes on";
    EXPECT_TRUE(cg->IsChallengeMastered());
    // The difference is own score minus the friend's, and with 0 to subtract it equals the score.
    EXPECT_EQ(cg->GetScoreDiff(), cg->GetScore());
}

// A received record may carry any level and score; the replay scores at a level the program knows and
// compares with the friend's score without overflowing.
TEST_F(GameModesTest, ReceivedRecordsWithExtremeLevelsOrScoresScoreSafely) {
    struct Case {
        int level;
        int friendScore;
        int factorWithDoubler;
        bool mastered;
    };
    // The level is held to 5..25 before the factor is taken: (5 - 5) * 2 = 0 and (25 - 5) * 2 =
    // 40, while 8 gives 6. Subtracting INT_MIN from a score of zero or more does not fit an int,
    // so that row checks that the difference still comes out non-negative.
    const std::vector<Case> cases = {
        {INT_MIN, 1000, 0, false},   // scores at the lowest replay level, 5
        {INT_MAX, 1000, 40, false},  // at the highest, 25
        {8, INT_MIN, 6, true},
        {8, INT_MAX, 6, false},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", friend's score " +
                     std::to_string(c.friendScore));
        auto sc = std::make_shared<SocialCache>(c.level);
        sc->Score = c.friendScore;
        gc.StartChallengeGame(sc);
        powerUps.ActivateScore(-1);
        Hold(30);
        ASSERT_GT(gc.GetDistance(), 0.0f);
        EXPECT_EQ(cg->GetScoreFactor(), c.factorWithDoubler);
        EXPECT_GE(cg->Score(), 0.0f);
        EXPECT_EQ(cg->IsChallengeMastered(), c.mastered);
        EXPECT_EQ(cg->GetScoreDiff() >= 0, c.mastered);
        Release();
        gc.PlayerOffLine();
        EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead);
    }
}

TEST_F(GameModesTest, CoinsAndGemsGoToTheWalletTheTallyAndTracking) {
    struct Case {
        std::string tag;
        int coins;
        int gems;
        bool coinSound;
    };
    const std::vector<Case> cases = {{"GOLD_COIN", 1, 0, true},
                                     {"SILVER_COIN", 1, 0, true},
                                     {"BRONZE_COIN", 1, 0, true},
                                     {"GEM", 0, 1, false}};
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        CurrencyController& wallet = CurrencyController::cc();
        // The run goes on through the whole table, so balances, tallies and sound counts are noted
        // before each pickup and only the change is checked.
        const int coins = wallet.Coins(), gems = wallet.Gems();
        const int runCoins = IngameStats::GetIGS().Coins, runGems = IngameStats::GetIGS().Gems;
        const int trackedCoins = Tracked(TItems::COINS), trackedGems = Tracked(TItems::GEMS);
        const int coinSounds = Played(objects.audio->coinCollected),
                  gemSounds = Played(objects.audio->gemCollected);
        gc.GenericItemCollected(c.tag);
        EXPECT_EQ(wallet.Coins() - coins, c.coins);
        EXPECT_EQ(wallet.Gems() - gems, c.gems);
        EXPECT_EQ(IngameStats::GetIGS().Coins - runCoins, c.coins);
        EXPECT_EQ(IngameStats::GetIGS().Gems - runGems, c.gems);
        EXPECT_EQ(Tracked(TItems::COINS) - trackedCoins, c.coins);
        EXPECT_EQ(Tracked(TItems::GEMS) - trackedGems, c.gems);
        EXPECT_EQ(Played(objects.audio->coinCollected) - coinSounds, c.coinSound ? 1 : 0);
        EXPECT_EQ(Played(objects.audio->gemCollected) - gemSounds, c.coinSound ? 0 : 1);
    }
    // Another tag handed to the coin pickup earns nothing but is heard.
    const int coins = CurrencyController::cc().Coins(), sounds = Played(objects.audio->coinCollected);
    // Called directly, past the dispatch by tag in GenericItemCollected, to reach the coin code
    // with a tag it does not pay for.
    sp->CoinPickedUp("COPPER_COIN");
    EXPECT_EQ(CurrencyController::cc().Coins(), coins);
    EXPECT_EQ(Played(objects.audio->coinCollected), sounds + 1);
}

TEST_F(GameModesTest, CurrentCoinsAreTheWalletsUntilTheRunMovesThenTheRuns) {
    StartFirstRun();
    CurrencyController::cc().CreditCoins(40);
    gc.GenericItemCollected("GOLD_COIN");
    EXPECT_EQ(sp->GetCurrentCoins(), 41) << "distance 0: the wallet";
    // Two frames are held because the one that takes the press does not move the world yet.
    Hold(2);
    ASSERT_GT(gc.GetDistance(), 0.0f);
    EXPECT_EQ(sp->GetCurrentCoins(), 1) << "moving: the run's tally";
}

TEST_F(GameModesTest, EveryRunStartResetsTheCameraPan) {
    StartFirstRun();
    CameraFollowsPlayer& pan = *objects.pan;
    EXPECT_TRUE(pan.isInGame);
    gc.PlayerTransform()->SetPosition({4, 3.8f, -1});
    Frames(1);
    ASSERT_GT(Camera::main()->transform().position().x, 0.5f);
    // No frame runs between this call and the checks, so the camera and the background must be
    // back at exactly 0 at once, not gliding there.
    sp->PlayAgain();
    EXPECT_EQ(Camera::main()->transform().position().x, 0.0f);
    EXPECT_EQ(objects.background->transform.position().x, 0.0f);
}

}  // namespace
