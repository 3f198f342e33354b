// The continue dialog: which buttons it offers, paying with gems or a video, giving up, and what presses,
// keys and callbacks arriving twice must not do.
#include "UiFixture.h"
#include "engine/Image.h"
#include "social/SocialCache.h"

namespace {

// Makes the friend's record that a replay is played against. The score decides how the replay
// ends: 100000 is out of reach for these short runs, while 0 is already met at the start. The
// friend's used gems become the budget for continues in the replay.
std::shared_ptr<SocialCache> Record(int score, int usedGems) {
    auto sc = std::make_shared<SocialCache>(8);
    sc->Score = score;
    sc->UsedGems = usedGems;
    return sc;
}

}  // namespace

TEST_F(UiTest, TheContinueDialogOffersOneGroupOfButtons) {
    struct Case {
        const char* what;
        bool replay;
        int budget;  // the friend's gems in a replay
        int wallet;
        bool video;
        int continuesBefore;
        const char* group;
        int price;
    };
    // The price is the number of continues already made plus one, so the second crash costs 2. The
    // video is offered only for the first continue, which is why that case shows gems alone
    // although a video is available. In a replay the wallet is ignored: 50 gems with a budget of 0
    // still leave only the video.
    const std::vector<Case> cases = {
        {"first crash, a video and no gems", false, 0, 0, true, 0, "continueWithRV", 1},
        {"first crash, a video and gems", false, 0, 5, true, 0, "continueWithRVAndGems", 1},
        {"first crash, gems and no video", false, 0, 5, false, 0, "continueWithGems", 1},
        {"second crash with 2 gems", false, 0, 2, true, 1, "continueWithGems", 2},
        {"replay: the budget pays, not the wallet", true, 3, 0, false, 0, "continueWithGems", 1},
        {"replay: no budget, a rich wallet and a video", true, 0, 50, true, 0, "continueWithRV", 1},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.replay)
            gc.StartChallengeGame(Record(100000, c.budget));
        else
            gc.PlayNewSPGame();
        Frames(2);
        CurrencyController& wallet = CurrencyController::cc();
        wallet.DebitGems(wallet.Gems());
        wallet.CreditGems(c.wallet);
        videoAvailable = c.video;
        // Setting the count on the running game tests a second crash without playing through the
        // first continue.
        gc.currentGameTimesContinued = c.continuesBefore;
        RunAndCrash(20);
        ContinueDialogController& d = *ui.continueGameDialog;
        ASSERT_TRUE(d.IsVisible());
        EXPECT_EQ(d.isGreen, !c.replay);
        // Copied into a std::string so that == below compares the text; two const char pointers
        // would compare addresses.
        const std::string group = c.group;
        EXPECT_EQ(d.continueWithRV->activeSelf(), group == "continueWithRV");
        EXPECT_EQ(d.continueWithGems->activeSelf(), group == "continueWithGems");
        EXPECT_EQ(d.continueWithRVAndGems->activeSelf(), group == "continueWithRVAndGems");
        if (group == "continueWithGems") {
            EXPECT_EQ(d.gemsCountText->text, std::to_string(c.price));
        }
        if (group == "continueWithRVAndGems") {
            EXPECT_EQ(d.gemsCountVText->text, std::to_string(c.price));
        }
        EXPECT_EQ(d.gem1Green->activeSelf(), !c.replay);
        // The buttons take the form's colour, whichever form the dialog had before.
        Frames(1);
        // The button names differ from the group names: the button checked in the
        // continueWithRVAndGems group is called "ContinueWithVideo".
        const char* shown = group == "continueWithRV"     ? "ContinueWithVideoOnly"
                            : group == "continueWithGems" ? "ContinueWithGems"
                                                          : "ContinueWithVideo";
        const auto* face = ButtonNamed(shown)->gameObject()->GetComponent<Image>();
        ASSERT_NE(face->sprite, nullptr);
        // The colour is sampled at the middle of the texture, away from its edges. Cases of both
        // forms run on the same dialog, so a colour kept from the previous form would fail here.
        EXPECT_EQ(face->sprite->texture->GetPixel32(face->sprite->texture->width() / 2,
                                                    face->sprite->texture->height() / 2),
                  Color32::From(c.replay ? DialogLook::BLUE : DialogLook::GREEN));
        EXPECT_EQ(d.gem1Blue->activeSelf(), c.replay);
        // Closes the dialog so that the next case starts with none open.
        ui.HideAllDialogs();
    }
}

TEST_F(UiTest, PayingWithGemsContinuesOnceAndTakesTheStoredBalance) {
    StartFirstRun();
    RunAndCrash();
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    // A label someone rewrote does not change the price.
    ui.continueGameDialog->gemsCountText->text = "0";
    Tap("ContinueWithGems");
    Tap("ContinueWithGems");
    // One gem of the starting 5 is paid. A second continue would cost 2 and leave 2, so the
    // balance shows that the second tap did nothing.
    EXPECT_EQ(CurrencyController::cc().Gems(), 4);
    EXPECT_EQ(gc.currentGameTimesContinued, 1);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    // The payment is also noted in the run's own record, in the same field that gives a replay its
    // budget.
    EXPECT_EQ(gc.socialCache->UsedGems, 1);
    EXPECT_FALSE(gc.IsDialogVisible);
    EXPECT_TRUE(VisibleDialogs().empty());
}

TEST_F(UiTest, AReplayPaysFromTheFriendsBudgetAndTheWalletStays) {
    StartFirstRun();
    gc.StartChallengeGame(Record(100000, 3));
    Frames(2);
    const int wallet = CurrencyController::cc().Gems();
    RunAndCrash();
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    EXPECT_FALSE(ui.continueGameDialog->isGreen);
    Tap("ContinueWithGems");
    EXPECT_EQ(CurrencyController::cc().Gems(), wallet);
    // The budget of 3 drops by the price of 1, while the wallet read before the crash stays the
    // same.
    EXPECT_EQ(gc.cgm->GetCurrentGems(), 2);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
}

TEST_F(UiTest, AVideoContinuesOnceAndAFailedOneEndsTheRun) {
    StartFirstRun();
    videoAvailable = true;
    // With an empty wallet the dialog offers the video-only button, the one tapped below.
    CurrencyController::cc().DebitGems(CurrencyController::cc().Gems());
    RunAndCrash();
    Tap("ContinueWithVideoOnly");
    Tap("ContinueWithVideoOnly");
    EXPECT_EQ(videosPlayed, 1) << "a second press while the video plays starts no second one";
    // The test calls the callback itself, and twice, as if the video service reported the same
    // view two times. Only the first may continue the run, so the count stays 1.
    onWatched();
    onWatched();
    EXPECT_EQ(gc.currentGameTimesContinued, 1);
    EXPECT_TRUE(fresh.analytics->events.size() > 0);
    // The second crash: no gems, the video only pays the first continue, so the run ends at once.
    RunAndCrash();
    EXPECT_TRUE(Shown(ui.gameFinished));
    EXPECT_FALSE(Shown(ui.continueGameDialog));
}

TEST_F(UiTest, AFailedVideoGivesUpTheRun) {
    StartFirstRun();
    videoAvailable = true;
    CurrencyController::cc().DebitGems(CurrencyController::cc().Gems());
    RunAndCrash();
    Tap("ContinueWithVideoOnly");
    // A failure reported twice must still end in one end-of-run dialog, with the player left dead.
    onFailed();
    onFailed();
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"gameFinished"});
    EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead);
}

TEST_F(UiTest, TheBackKeyInEachEndOfRunDialog) {
    // For each case open brings the game to the dialog, the loop then presses back once, and check
    // looks at the result. A back press that is needed only to reach the dialog belongs in open.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"continue: gives up to the end-of-run dialog", [&] { RunAndCrash(); },
         [&] { EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"gameFinished"}); }},
        {"continue of a replay at the friend's score: the challenge is won",
         [&] {
             // A friend's score of 0 is already met, so giving up wins the challenge. The budget
             // of 2 matters too: it makes the continue dialog appear first.
             gc.StartChallengeGame(Record(0, 2));
             Frames(2);
             gc.PlayerOffLine();
             // The dialog opens one second after the crash, so the wait has to be slightly longer.
             Seconds(1.1f);
         },
         [&] { EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"challengeWonDialog"}); }},
        {"end of run: plays again",
         [&] {
             RunAndCrash();
             // This press gives up the continue and leads to the end-of-run dialog; the loop's own
             // press is the one that plays again.
             Back();
             Frames(1);
         },
         [&] {
             EXPECT_TRUE(VisibleDialogs().empty());
             EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
             EXPECT_EQ(gc.gm, gc.spgm);
         }},
        {"challenge won: a new single-player game",
         [&] {
             // With no budget there is no continue to offer, so the crash leads straight to the
             // won dialog. That is the difference from the earlier replay case with 2 gems.
             gc.StartChallengeGame(Record(0, 0));
             Frames(2);
             gc.PlayerOffLine();
             Seconds(1.1f);
         },
         [&] {
             EXPECT_TRUE(VisibleDialogs().empty());
             EXPECT_EQ(gc.gm, gc.spgm);
             EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
         }},
        {"challenge lost: the same challenge again",
         [&] {
             // The score is out of reach and the budget is empty, so the crash leads straight to
             // the lost dialog.
             gc.StartChallengeGame(Record(100000, 0));
             Frames(2);
             gc.PlayerOffLine();
             Seconds(1.1f);
             ASSERT_EQ(VisibleDialogs(), std::vector<std::string>{"challengeGameFailedDialog"});
         },
         [&] {
             EXPECT_TRUE(VisibleDialogs().empty());
             EXPECT_EQ(gc.gm, gc.cgm);
             EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
         }},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new single-player game, so the mode and the dialogs left by the
        // case before do not carry over.
        gc.PlayNewSPGame();
        Frames(2);
        c.open();
        Back();
        Frames(1);
        c.check();
    }
}

TEST_F(UiTest, TheBackKeyHeldOverSeveralFramesOrWithAPressEndsTheRunOnce) {
    StartFirstRun();
    RunAndCrash();
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    // Counts the recorded "SingleplayerGame" events. The first run may already have added some, so
    // the test compares with the count taken before the key presses.
    auto playAgains = [&] {
        return std::count_if(fresh.analytics->events.begin(), fresh.analytics->events.end(),
                             [](const auto& e) { return e.name == "SingleplayerGame"; });
    };
    const auto before = playAgains();
    // The back key and a press on the gem button in the same frame, then the key again and again.
    Button* pay = ButtonNamed("ContinueWithGems");
    const Rect r = UiLayout::NodeOf(*pay->gameObject()).ScreenBounds();
    // The pointer goes down one frame early, so that its release, which completes the click, falls
    // in the same frame as the back key.
    Input::PointerDown({r.x + r.width / 2, r.y + r.height / 2});
    Frames(1);
    Input::KeyDown(KeyCode::Escape);
    Input::PointerUp({r.x + r.width / 2, r.y + r.height / 2});
    Frames(1);
    Input::KeyUp(KeyCode::Escape);
    for (int i = 0; i < 3; ++i) Back();
    EXPECT_EQ(CurrencyController::cc().Gems(), 5) << "no continue was paid";
    EXPECT_EQ(gc.currentGameTimesContinued, 0);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning) << "the third back played again";
    // The back key arrives four times in all, yet only one new game is recorded.
    EXPECT_EQ(playAgains(), before + 1);
    EXPECT_TRUE(VisibleDialogs().empty());
}

TEST_F(UiTest, TheGiveUpCrossEndsTheRunLikeTheBackKey) {
    StartFirstRun();
    RunAndCrash();
    Tap("continueGameDialogClose");
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"gameFinished"});
    EXPECT_TRUE(gc.IsDialogVisible);
    // Giving up is free: the starting 5 gems are untouched.
    EXPECT_EQ(CurrencyController::cc().Gems(), 5);
}

TEST_F(UiTest, AStaleDialogOfThePreviousRunDoesNotOpenOverTheNextOne) {
    StartFirstRun();
    // The character is held for 20 frames first, so the crash happens in a run that is under way.
    Input::PointerDown(PlayerScreen());
    Frames(20);
    Input::PointerUp();
    Frames(1);
    gc.PlayerOffLine();
    Seconds(0.5f);
    gc.PlayNewSPGame();  // a new run inside the crash's one second
    // Now 1.5 s have passed since the crash, so the old run's dialog would have opened halfway
    // through this wait if it were still pending.
    Seconds(1.0f);
    EXPECT_TRUE(VisibleDialogs().empty());
    EXPECT_FALSE(gc.IsDialogVisible);
}
