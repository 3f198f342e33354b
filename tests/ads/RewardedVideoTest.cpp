// Rewarded videos through the dialogs' services: the pause after a watched video, the outcome of an early
// close, the spacing of loads, and what a late or unasked event must not do.
#include "AdsFixture.h"

TEST_F(AdsTest, AVideoIsAvailableOnceLoadedAndThenOnlyAfterItsPause) {
    Frames(2);
    EXPECT_EQ(network.Count("load video"), 1);
    EXPECT_FALSE(UiServices::Get().canPlayVideoAd());
    network.VideoLoads();
    EXPECT_TRUE(UiServices::Get().canPlayVideoAd());  // the last view lies ten days back

    int watched = 0, failed = 0;
    UiServices::Get().playVideoAd([&] { ++watched; }, [&] { ++failed; });
    EXPECT_EQ(network.videosShown, 1);
    EXPECT_FALSE(ads->isBannerAdVisible);
    network.VideoWatched();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(ads->isBannerAdVisible);
    network.VideoLoads();

    struct Case {
        double secondsAfter;
        bool available;
    };
    double at = 0;
    for (const Case& c : std::vector<Case>{{1, false}, {19, false}, {20, false}, {20.4, false}, {21, true}}) {
        SCOPED_TRACE(c.secondsAfter);
        Clock(c.secondsAfter - at);
        at = c.secondsAfter;
        EXPECT_EQ(UiServices::Get().canPlayVideoAd(), c.available);
    }
}

TEST_F(AdsTest, AnEarlyCloseFailsOnceShowsTheBannerAndStartsNoPause) {
    Frames(2);
    network.VideoLoads();
    int watched = 0, failed = 0;
    UiServices::Get().playVideoAd([&] { ++watched; }, [&] { ++failed; });
    ASSERT_FALSE(ads->isBannerAdVisible);
    network.onRewardedClosed();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(watched, 0);
    EXPECT_TRUE(ads->isBannerAdVisible);
    // A repeated close, or a later load failure, reaches nobody.
    network.onRewardedClosed();
    network.onRewardedFailedToLoad("No fill");
    EXPECT_EQ(failed, 1);
    network.VideoLoads();
    EXPECT_TRUE(UiServices::Get().canPlayVideoAd());
}

TEST_F(AdsTest, NoVideoPlaysUnlessLoadedOrWhileTheRunMoves) {
    Frames(2);
    int failed = 0;
    UiServices::Get().playVideoAd([] {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(network.videosShown, 0);
    network.VideoLoads();
    gc.IsMoving = true;
    UiServices::Get().playVideoAd([] {}, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(network.videosShown, 0);
    gc.IsMoving = false;
    Frames(600);  // loaded and waiting: it never starts by itself
    EXPECT_EQ(network.videosShown, 0);
}

TEST_F(AdsTest, LoadsAreTriedAtMostEveryTenSeconds) {
    Frames(2);
    ASSERT_EQ(network.Count("load video"), 1);
    network.onRewardedFailedToLoad("No fill");  // not caching any more, nothing loaded
    struct Case {
        double at;
        int loads;
    };
    double now = 0;
    for (const Case& c : std::vector<Case>{{5, 1}, {10, 1}, {10.5, 2}, {15, 2}, {21, 3}}) {
        SCOPED_TRACE(c.at);
        Clock(c.at - now);
        now = c.at;
        Frames(1);
        EXPECT_EQ(network.Count("load video"), c.loads);
        if (network.Count("load video") == c.loads && c.loads > 1) network.onRewardedFailedToLoad("No fill");
    }
}

TEST_F(AdsTest, AClockSetBackStillLoadsAndPaysOnce) {
    Frames(2);
    network.VideoLoads();
    int watched = 0;
    UiServices::Get().playVideoAd([&] { ++watched; }, [] {});
    network.VideoWatched();
    network.VideoWatched();  // a repeated reward event pays nothing more
    EXPECT_EQ(watched, 1);
    Clock(-3 * 86400.0);
    network.VideoLoads();
    // The pause counts from the moment the clock went back: not three days, and not nothing either.
    EXPECT_FALSE(UiServices::Get().canPlayVideoAd());
    Clock(21);
    EXPECT_TRUE(UiServices::Get().canPlayVideoAd());
}

TEST_F(AdsTest, TheContinueDialogsVideoContinuesTheRun) {
    Frames(2);
    network.VideoLoads();
    StartFirstRun();
    RunAndCrash(20);
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    Tap("ContinueWithVideo");
    ASSERT_EQ(network.videosShown, 1);
    EXPECT_TRUE(Shown(ui.continueGameDialog));
    network.VideoWatched();
    Frames(30);
    EXPECT_FALSE(Shown(ui.continueGameDialog));
    EXPECT_EQ(gc.currentGameTimesContinued, 1);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
}
