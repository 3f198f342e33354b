// Interstitials and the banner: the spacing of play-again ads, the distance they need, the honest-ads rules,
// ads switched off, the banner's height, and a load asked for while the ad is on screen.
#include "AdsFixture.h"
#include "ads/ConsentSDK.h"
#include "ads/HonestAds.h"
#include "engine/Canvas.h"
#include "engine/PlayerPrefs.h"
#include "rating/RatingDialog.h"
#include "rating/RatingManager.h"
#include "rating/RatingScene.h"

// Each row plays two game overs the given seconds apart and counts what the network showed. At 20
// seconds the second request is refused on both paths, leaving 1. At 31 seconds the second one
// shows through the services, and the direct ShowAd straight after it comes 0 seconds after that
// ad, so the count stops at 2 and not 3.
TEST_F(AdsTest, PlayAgainTwentySecondsApartShowsOneInterstitialThirtyOneApartBoth) {
    struct Case {
        double apart;
        int shown;
    };
    for (const Case& c : std::vector<Case>{{20, 1}, {31, 2}}) {
        SCOPED_TRACE(c.apart);
        network.interstitialsShown = 0;
        // The last ad is put 100 seconds back so that the spacing rule cannot refuse the first
        // request of a row, whatever the row before it left behind.
        ads->lastAdTime = DateTime::Now().AddSeconds(-100);
        network.interstitialLoaded = true;
        gc.distance = 50;
        gc.currentState = UpdateState::PlayerIsDead;
        if (UiServices::Get().canShowInterstitial()) UiServices::Get().showInterstitial();
        network.CloseInterstitial();
        Clock(c.apart);
        network.interstitialLoaded = true;
        if (UiServices::Get().canShowInterstitial()) UiServices::Get().showInterstitial();
        ads->ShowAd();  // even asked directly, the facade keeps its 30 seconds
        network.CloseInterstitial();
        EXPECT_EQ(network.interstitialsShown, c.shown);
    }
}

// The first row meets every condition and the others each break one, so a refusal can be traced to
// the rule its row names. The loop only asks whether an ad may show and shows none, so the
// 30-second spacing does not creep into later rows.
TEST_F(AdsTest, TheHonestRulesHoldBackAnInterstitial) {
    struct Case {
        const char* what;
        float distance;
        UpdateState state;
        bool moving;
        const char* waits;  // the decision dialog open: "", "continue" or "rating"
        float coin;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"a run of 50 ended", 50, UpdateState::PlayerIsDead, false, "", 1.0f, true},
        {"a run below distance 10", 9.9f, UpdateState::PlayerIsDead, false, "", 1.0f, false},
        {"no run has ended yet", 50, UpdateState::InMainMenu, false, "", 1.0f, false},
        {"the run moves", 50, UpdateState::GameIsRunning, true, "", 1.0f, false},
        {"the continue dialog waits", 50, UpdateState::PlayerIsDead, false, "continue", 1.0f, false},
        {"the rating prompt waits", 50, UpdateState::PlayerIsDead, false, "rating", 1.0f, false},
        {"the coin says no", 50, UpdateState::PlayerIsDead, false, "", 0.5f, false},
    };
    RatingManager* rating = RatingScene::Build(scene, objects.ui.canvas->transform());
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An ad is marked as loaded in every row; without it a refusal could come from having
        // nothing to show.
        network.interstitialLoaded = true;
        gc.distance = c.distance;
        gc.currentState = c.state;
        gc.IsMoving = c.moving;
        const std::string waits = c.waits;
        if (waits == "continue") ui.continueGameDialog->Show();
        if (waits == "rating") rating->OpenPrompt();
        // The dialog gets 20 frames to open before the question is asked, and 20 more to close
        // below, so that it does not hold back the next row.
        Frames(20);
        coin = c.coin;
        EXPECT_EQ(UiServices::Get().canShowInterstitial(), c.shows);
        if (waits == "continue") ui.continueGameDialog->Hide();
        if (waits == "rating") rating->dialogUI->Hide();
        Frames(20);
        gc.IsMoving = false;
    }
    // The spacing limit is checked on the rule itself, free of the clock: an empty reason means
    // the ad may show, so 29.9 seconds is too soon and exactly 30 is enough.
    HonestAdsState recent;
    recent.aRunHasEnded = true;
    recent.secondsSinceLastAd = 29.9;
    EXPECT_FALSE(HonestAds::WhyNotInterstitial(recent).empty());
    recent.secondsSinceLastAd = 30;
    EXPECT_TRUE(HonestAds::WhyNotInterstitial(recent).empty());
}

// The count covers load calls that reached the network, so a request held back by the ads layer
// leaves it at 1 until the close raises it to 2.
TEST_F(AdsTest, ALoadAskedForWhileTheAdIsOnScreenHappensAtItsClose) {
    Frames(2);
    ASSERT_EQ(network.Count("load interstitial"), 1);  // at start-up
    network.interstitialLoaded = true;
    ads->ShowAd();
    ASSERT_EQ(network.interstitialsShown, 1);
    // ShowAd asked for the next one at once: held back while the ad is up.
    EXPECT_EQ(network.Count("load interstitial"), 1);
    network.CloseInterstitial();
    EXPECT_EQ(network.Count("load interstitial"), 2);
}

TEST_F(AdsTest, RequestsCarryTheConsentAnswer) {
    struct Case {
        const char* what;
        int stored;  // -1: never answered
        const char* npa;
    };
    for (const Case& c : std::vector<Case>{{"never answered", -1, "1"},
                                           {"personalised allowed", 1, "1" /*set below*/},
                                           {"refused", 0, "1"},
                                           {"edited to 7", 7, "1"}}) {
        SCOPED_TRACE(c.what);
        // A deleted key stands for a player who has not answered; the -1 is only this table's
        // marker and is not stored.
        if (c.stored < 0)
            PlayerPrefs::DeleteKey(ConsentSDK::KEY);
        else
            PlayerPrefs::SetInt(ConsentSDK::KEY, c.stored);
        ads->Provider().LoadInterstitialAd();
        // Only a stored 1 lifts the non-personalised flag to "0". The value 7 counts as a refusal,
        // so an edited setting cannot pass for consent.
        const std::string expected = c.stored == 1 ? "0" : c.npa;
        EXPECT_EQ(network.lastRequest.extras["npa"], expected);
    }
}

// The rows fit a scale of dpi / 160, but at least 1, and three heights of 32, 50 and 90 units. At
// 480 dpi the scale is 3: 1920 pixels are 640 units and give 50 * 3 = 150, while 2200 are about
// 733 and give 90 * 3 = 270. The limits belong to the lower step: 1200 / 3 = 400 still gives 32,
// and 720 at scale 1 still gives 50. At 96 and 40 dpi the scale stays 1.
TEST(BannerHeight, FollowsTheScreensDensityAndHeight) {
    struct Case {
        float dpi;
        int height;
        int pixels;
    };
    for (const Case& c : std::vector<Case>{{480, 1920, 150},
                                           {480, 2200, 270},
                                           {480, 1200, 96},
                                           {160, 720, 50},
                                           {96, 960, 90},
                                           {40, 300, 32}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.height));
        EXPECT_EQ(Ads::CalculateBannerHeight(c.dpi, c.height), c.pixels);
    }
}
