// The ads' clocks moved under a running game, as a player who sets the device's clock by days (or a summer
// time change) does: the interstitial spacing and the video pause neither hold ads back for the days the
// clock moved nor let the next one come early (a clock set back counts the pause from then), a watched clip
// pays once whatever the clock does while it plays, and loads go on.
#include "AdsFixture.h"

namespace {

constexpr double DAY = 86400;

struct Move {
    const char* what;
    double jump;  // seconds the clock moves right after the ad or the watched video
};

const std::vector<Move> MOVES = {
    {"three days forward", 3 * DAY}, {"three days back", -3 * DAY},
    {"ten seconds back", -10},       {"one hour back (summer time ends)", -3600},
    {"fifteen seconds forward", 15},
};

// The seconds of the pause that are left after the move: all of it after a move back, none after a move
// past its end.
double LeftOfPause(double pause, double jump) { return jump < 0 ? pause : std::max(0.0, pause - jump); }

TEST_F(AdsTest, TheInterstitialSpacingFollowsAClockMovedByDays) {
    Frames(2);
    gc.distance = 50;
    gc.currentState = UpdateState::PlayerIsDead;
    for (const Move& m : MOVES) {
        SCOPED_TRACE(m.what);
        ads->lastAdTime = DateTime::Now().AddSeconds(-100);
        network.interstitialsShown = 0;
        network.interstitialLoaded = true;
        ASSERT_TRUE(UiServices::Get().canShowInterstitial());
        UiServices::Get().showInterstitial();
        network.CloseInterstitial();
        ASSERT_EQ(network.interstitialsShown, 1);
        network.interstitialLoaded = true;
        Clock(m.jump);
        Frames(1);
        const double left = LeftOfPause(Ads::MIN_TIME_BETWEEN_ADS, m.jump);
        const auto playAgain = [&] {
            if (UiServices::Get().canShowInterstitial()) UiServices::Get().showInterstitial();
            ads->ShowAd();  // asked directly, too
            network.CloseInterstitial();
        };
        if (left > 1) {
            Clock(left - 1);
            playAgain();
            EXPECT_EQ(network.interstitialsShown, 1) << "shown a second before the spacing ends";
            Clock(2);
        }
        playAgain();
        EXPECT_EQ(network.interstitialsShown, 2) << "not shown once the spacing is over";
    }
}

TEST_F(AdsTest, TheVideoPauseFollowsAClockMovedByDaysAndAClipPaysOnce) {
    Frames(2);
    for (const Move& m : MOVES) {
        SCOPED_TRACE(m.what);
        videos->lastVideoViewTime = DateTime::UtcNow().AddDays(-10);
        network.VideoLoads();
        ASSERT_TRUE(UiServices::Get().canPlayVideoAd());
        int watched = 0, failed = 0;
        UiServices::Get().playVideoAd([&] { ++watched; }, [&] { ++failed; });
        // The clock moves while the clip plays: it pays once, and its pause starts at the reward.
        Clock(m.jump);
        Frames(1);
        network.VideoWatched();
        network.VideoWatched();  // a repeated reward event
        EXPECT_EQ(watched, 1);
        EXPECT_EQ(failed, 0);
        // And it moves again after the reward.
        Clock(m.jump);
        Frames(1);
        const int loads = network.Count("load video");
        network.VideoLoads();
        const double left = LeftOfPause(videos->MinSecondsBetweenVideos, m.jump);
        if (left > 1) {
            Clock(left - 1);
            Frames(1);
            EXPECT_FALSE(UiServices::Get().canPlayVideoAd()) << "offered a second before the pause ends";
            Clock(2);
        }
        Frames(1);
        EXPECT_TRUE(UiServices::Get().canPlayVideoAd()) << "not offered once the pause is over";
        EXPECT_GE(loads, 1);
    }
}

TEST_F(AdsTest, LoadsGoOnAfterTheClockIsSetBack) {
    Frames(2);
    ASSERT_EQ(network.Count("load video"), 1);
    network.onRewardedFailedToLoad("No fill");
    Clock(-3 * DAY);
    Frames(1);
    // Behind its last attempt: the next one is not put off for three days.
    EXPECT_EQ(network.Count("load video"), 2);
    network.onRewardedFailedToLoad("No fill");
    Clock(5);
    Frames(1);
    EXPECT_EQ(network.Count("load video"), 2);
    Clock(6);
    Frames(1);
    EXPECT_EQ(network.Count("load video"), 3);
}

}  // namespace
