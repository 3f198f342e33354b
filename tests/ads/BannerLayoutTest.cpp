// The interface under the banner, in the real scene with the local ad network: the banner below any notch,
// the HUD, the menu's top buttons, the drop-down and the dialogs' windows and crosses clear of it and of
// each other, on screens of several sizes and densities, and back up when the banner hides.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ads/Ads.h"
#include "ads/AdsScene.h"
#include "ads/LocalAdNetwork.h"
#include "ads/UnderAdGuiView.h"
#include "engine/Canvas.h"
#include "engine/Screen.h"
#include "engine/UiElement.h"
#include "engine/UiSystem.h"
#include "ui/DropDown.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/UiFixture.h"

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "]";
}

struct ScreenCase {
    const char* what;
    int width, height;
    float dpi;
    float topInset;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.what; }

class BannerLayoutTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    BannerLayoutTest() {
        const ScreenCase& c = GetParam();
        Screen::SetWindowSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        Screen::SetSafeAreaInsets(0, 0, 0, c.topInset);
        network = AdsScene::Build(scene, false, &objects.ui).network;
        // The banner fills after half a second; the buttons slide out in about a second.
        Seconds(2);
    }
    ~BannerLayoutTest() override { Screen::Reset(); }

    Rect Bounds(const GameObject& o) const { return UiLayout::NodeOf(o).ScreenBounds(); }
    Rect Bounds(const std::string& name) const {
        const GameObject* o = Named(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? Bounds(*o) : Rect{};
    }
    const GameObject* Named(const std::string& name) const {
        for (const UiElement* e : scene.FindObjectsOfType<UiElement>(true))
            if (e->gameObject()->name == name && e->gameObject()->activeInHierarchy()) return e->gameObject();
        return nullptr;
    }
    // The banner's lower edge in screen pixels (the screen's top without a banner).
    float BannerBottom() const {
        return network->IsBannerOnScreen() ? Bounds(*network->banner).y
                                           : static_cast<float>(Screen::height());
    }

    LocalAdNetwork* network = nullptr;
};

TEST_P(BannerLayoutTest, TheTopBandMovesBelowTheBannerAndBackUp) {
    ASSERT_TRUE(network->IsBannerOnScreen());
    const float bannerBottom = BannerBottom();
    // The banner sits at the top of the safe area, under any notch.
    const Rect banner = Bounds(*network->banner);
    EXPECT_NEAR(banner.y + banner.height, static_cast<float>(Screen::height()) - GetParam().topInset, 1.0f);
    EXPECT_NEAR(banner.height, static_cast<float>(Ads::CalculateBannerHeight()), 1.0f);

    const std::vector<std::string> hud = {"scoreText", "coinsText", "gemsText"};
    const std::vector<std::string> menu = {"missionsButton", "dailyChallengeButton", "storeButton",
                                           "settingsButton", "leaderboardButton"};
    for (const std::string& name : hud) {
        SCOPED_TRACE(name);
        EXPECT_LE(Bounds(name).y + Bounds(name).height, bannerBottom + 0.5f) << Describe(Bounds(name));
    }
    for (const std::string& button : menu) {
        SCOPED_TRACE(button);
        const Rect b = Bounds(button);
        EXPECT_LE(b.y + b.height, bannerBottom + 0.5f) << Describe(b);
        for (const std::string& label : hud) EXPECT_FALSE(Overlap(b, Bounds(label))) << label;
    }
    // The bottom button stays on screen.
    EXPECT_GE(Bounds("freeStuffButton").y, -0.5f);
    // The drop-down rests above the safe area, out of sight, and a progress message drops down to just
    // under the banner.
    ASSERT_NE(objects.ui.dropDown, nullptr);
    const Rect resting = Bounds(*objects.ui.dropDown->gameObject());
    EXPECT_GE(resting.y, static_cast<float>(Screen::height()) - GetParam().topInset - 0.5f)
        << Describe(resting);
    objects.ui.dropDown->ShowChallengeWon();
    Seconds(1.5f);
    ASSERT_TRUE(objects.ui.dropDown->Showing() != nullptr);
    const Rect message = Bounds(*objects.ui.dropDown->gameObject());
    EXPECT_LE(message.y + message.height, bannerBottom + 0.5f) << Describe(message);
    EXPECT_GE(message.y + message.height, bannerBottom - 60) << Describe(message);

    const float storeWithBanner = Bounds("storeButton").y;
    Ads::ads->HideBanner();
    Frames(2);
    EXPECT_NEAR(storeWithBanner + static_cast<float>(Ads::CalculateBannerHeight()), Bounds("storeButton").y,
                1.0f);
    EXPECT_LE(Bounds("coinsText").y + Bounds("coinsText").height,
              static_cast<float>(Screen::height()) - GetParam().topInset + 0.5f);
}

TEST_P(BannerLayoutTest, DialogWindowsAndTheirCrossesStayBelowTheBanner) {
    UiServices::Get().canPlayVideoAd = [] { return true; };
    UiServices::Get().shouldOfferChallenge = [] { return true; };
    struct Dialog {
        const char* name;
        std::function<void()> open;
        DialogController* dialog;
    };
    const std::vector<Dialog> dialogs = {
        {"end of run with its offers", [this] { ui.ShowSingleplayerGameFinishedDialog(); }, ui.gameFinished},
        {"store", [this] { ui.ShowShopDialog(); }, ui.shopDialog},
        {"daily challenge", [this] { ui.ShowDailyChallengeDialog(); }, ui.dailyChallengeDialog},
        {"missions", [this] { ui.ShowMissionDialog(); }, ui.missionDialog},
        {"settings", [this] { ui.ShowSettingsDialog(); }, ui.settingsDialog},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        d.open();
        Seconds(0.5f);
        ASSERT_TRUE(d.dialog->IsVisible());
        ASSERT_TRUE(network->IsBannerOnScreen());
        const Rect window = Bounds(*d.dialog->window->gameObject());
        EXPECT_LE(window.y + window.height, BannerBottom() + 0.5f) << Describe(window);
        EXPECT_GE(window.y, -0.5f) << Describe(window);
        const std::string cross = d.dialog->gameObject()->name + "Close";
        if (Named(cross)) {
            const Rect r = Bounds(cross);
            EXPECT_LE(r.y + r.height, BannerBottom() + 0.5f) << Describe(r);
            // A press on the cross reaches the cross, not the banner.
            const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            const GameObject* hit = scene.GetSystem<UiSystem>().Raycast(centre);
            EXPECT_TRUE(hit && hit->name == cross) << (hit ? hit->name : "nothing");
        }
        d.dialog->Hide();
        Seconds(0.5f);
    }
}

// With ads switched off the banner never shows, so nothing moves for it.
class NoAdsLayoutTest : public UiTest {};

TEST_F(NoAdsLayoutTest, NothingMovesForABannerThatNeverComes) {
    const float storeBefore = UiLayout::NodeOf(*ButtonNamed("storeButton")->gameObject()).ScreenBounds().y;
    AdsScene::Build(scene, true, &objects.ui);
    Seconds(2);
    ASSERT_TRUE(Ads::ads->isBannerAdVisible) << "marked visible all the same";
    EXPECT_EQ(UnderAdGuiView::uagv->topPixels(), 0.0f);
    EXPECT_EQ(UiLayout::NodeOf(*ButtonNamed("storeButton")->gameObject()).ScreenBounds().y, storeBefore);
    const Rect resting = UiLayout::NodeOf(*objects.ui.dropDown->gameObject()).ScreenBounds();
    EXPECT_GE(resting.y, static_cast<float>(Screen::height()) - 0.5f) << Describe(resting);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerLayoutTest,
                         ::testing::Values(ScreenCase{"desktop window", 540, 960, 96, 0},
                                           ScreenCase{"phone at 480 dpi", 1080, 1920, 480, 0},
                                           ScreenCase{"tall phone, notch", 1238, 2200, 480, 90}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
