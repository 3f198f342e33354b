// Presses on the house ads in the real scene with the local network: each ad opens the screen it
// advertises over the menu and closing that screen leaves the menu as it was; a press on the banner while a
// dialog waits for the player does nothing to that dialog; a pressed interstitial at play again opens its
// screen over the next run, which waits for it to close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Ads.h"
#include "ads/AdsScene.h"
#include "ads/HouseAd.h"
#include "ads/LocalAdNetwork.h"
#include "ui/UiFixture.h"

namespace {

class HouseAdTest : public UiTest {
  protected:
    HouseAdTest() {
        network = AdsScene::Build(scene, false, &objects.ui).network;
        Seconds(2);  // the banner has filled and the menu's buttons are out
    }
    // Every dialog open now (the UIController's and the others, the leaderboard screen included), by name.
    std::vector<std::string> Open() const {
        std::vector<std::string> out;
        for (const DialogController* d : scene.FindObjectsOfType<DialogController>(true))
            if (d->IsVisible()) out.push_back(d->gameObject()->name);
        return out;
    }

    LocalAdNetwork* network = nullptr;
};

TEST_F(HouseAdTest, EachAdOpensItsScreenOverTheMenuAndClosingItLeavesTheMenu) {
    ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning);
    ASSERT_FALSE(gc.IsDialogVisible);
    for (const HouseAdInfo& ad : HouseAds::All()) {
        SCOPED_TRACE(ad.name);
        HouseAds::Open(ad.kind);
        Frames(20);
        const std::vector<std::string> open = Open();
        ASSERT_EQ(open.size(), 1u) << "one screen opens";
        EXPECT_TRUE(gc.IsDialogVisible);
        Back();
        Frames(20);
        const std::vector<std::string> left = Open();
        EXPECT_TRUE(left.empty()) << "and it goes, leaving nothing behind: " << (left.empty() ? "" : left[0]);
        EXPECT_FALSE(gc.IsDialogVisible);
        EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    }
}

TEST_F(HouseAdTest, TheBannerTakesNoPressWhileADialogWaits) {
    ASSERT_TRUE(network->IsBannerOnScreen());
    StartFirstRun();
    RunAndCrash(20);
    ASSERT_TRUE(Shown(ui.continueGameDialog));
    network->PressBanner();
    Frames(20);
    EXPECT_EQ(Open(), std::vector<std::string>{"continueGameDialog"});
    EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead);
}

TEST_F(HouseAdTest, ThePressedInterstitialOpensItsScreenOverTheNextRunWhichWaitsForIt) {
    Ads::ads->chance = [] { return 1.0f; };
    StartFirstRun();
    RunAndCrash(20);
    gc.distance = 50;  // a run long enough for an interstitial
    Tap("continueGameDialogClose");
    ASSERT_TRUE(Shown(ui.gameFinished));
    Tap("PlayAgain");
    ASSERT_TRUE(network->IsInterstitialOnScreen());
    Seconds(0.5f);
    network->PressInterstitial();
    Seconds(1);
    EXPECT_FALSE(network->IsInterstitialOnScreen());
    EXPECT_EQ(Open().size(), 1u) << "the advertised screen alone";
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_EQ(gc.GetDistance(), 0) << "the next run is set up";
    EXPECT_TRUE(gc.IsDialogVisible) << "and held while the screen is up";
    Back();
    Frames(20);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(gc.IsDialogVisible);
    // The next run takes the finger.
    Input::PointerDown(PlayerScreen());
    Frames(30);
    Input::PointerUp();
    EXPECT_GT(gc.GetDistance(), 0);
}

}  // namespace
