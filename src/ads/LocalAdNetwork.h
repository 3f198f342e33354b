#pragma once
// The ad network of this machine: house ads for the game's own features on its own canvas above the
// interface. A banner in the top band, full-screen interstitials whose close cross appears after 2 seconds,
// and a rewarded house clip of 5 seconds with a countdown. Requests fill after a short, configurable time;
// a unit with no identifier never fills.
#include <functional>
#include <string>

#include "ads/AdNetworkSdk.h"
#include "ads/AdsConfig.h"
#include "ads/HouseAd.h"
#include "engine/Component.h"

class Button;
class GameObject;
class Image;
class Scene;
class TextLabel;
class UiElement;

class LocalAdNetwork : public Component, public AdNetworkSdk {
  public:
    // Builds the network's canvas and views, switched on.
    static LocalAdNetwork* Build(Scene& scene, const AdsConfig& config);

    void Initialize(const std::string& applicationId) override;
    void CreateBanner(const std::string& unit) override;
    void LoadBanner(const AdRequest& request) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial(AdSlot slot, const std::string& unit, const AdRequest& request) override;
    bool IsInterstitialLoaded(AdSlot slot) const override;
    void ShowInterstitial(AdSlot slot) override;
    void DestroyInterstitial(AdSlot slot) override;
    void LoadRewarded(const std::string& unit, const AdRequest& request) override;
    bool IsRewardedLoaded() const override { return rewarded_.state == State::LOADED; }
    void ShowRewarded() override;

    // The player's presses (also bound to the views' buttons).
    void PressInterstitial();
    void CloseInterstitial();
    void CloseVideo();
    void PressBanner();

    bool IsBannerOnScreen() const;
    bool IsInterstitialOnScreen() const;
    bool IsVideoOnScreen() const;
    float VideoSecondsLeft() const;
    const AdRequest& lastRequest() const { return lastRequest_; }
    int requests() const { return requests_; }
    const std::string& applicationId() const { return applicationId_; }

    AdsConfig config;
    // Views, set by Build.
    GameObject* banner = nullptr;
    UiElement* bannerElement = nullptr;
    TextLabel* bannerText = nullptr;
    Image* bannerIcon = nullptr;
    GameObject* interstitial = nullptr;
    TextLabel* interstitialText = nullptr;
    Image* interstitialIcon = nullptr;
    GameObject* interstitialClose = nullptr;
    GameObject* video = nullptr;
    TextLabel* countdown = nullptr;
    Image* clipRunner = nullptr;

  protected:
    void Update() override;

  private:
    // The full-screen ads' large pictures are drawn when one first shows, not at start: a start that
    // shows none never pays for them.
    void DrawFullScreenPictures();
    std::function<void()> fullScreenPictures_;
    enum class State { NONE, LOADING, LOADED };
    struct Unit {
        State state = State::NONE;
        float wait = 0;
        bool fills = true;
    };
    void Request(Unit& unit, const std::string& id, const AdRequest& request);
    HouseAd NextAd();
    // The ad's title (shrunk down to `minTextSize`, then wrapped) and picture in a view.
    void ShowAdIn(HouseAd ad, TextLabel* text, Image* icon, float minTextSize);
    void KeepRunStill() const;
    void ReleaseRun() const;

    std::string applicationId_;
    std::string bannerUnit_;
    bool bannerWanted_ = false;
    Unit banner_, entry_, gameOver_, rewarded_;
    HouseAd bannerAd_ = HouseAd::DAILY_WORD, interstitialAd_ = HouseAd::LEADERBOARD;
    AdSlot shownSlot_ = AdSlot::GAME_OVER;
    float interstitialShownFor_ = 0;
    float videoPlayedFor_ = 0;
    int nextAd_ = 0;
    int requests_ = 0;
    AdRequest lastRequest_;
};
