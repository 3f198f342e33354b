#pragma once
// The game scene with its interface and the ad layer over a recording ad network: the test decides when a
// request fills and fires the network's events, and reads the requests it was sent. The clock is the
// tests' clock, moved by hand.
#include <string>
#include <vector>

#include "ads/AdNetworkSdk.h"
#include "ads/Ads.h"
#include "ads/AdsScene.h"
#include "ads/RewardedVideoAdsController.h"
#include "engine/DateTime.h"
#include "ui/UiFixture.h"

class RecordingAdNetwork : public AdNetworkSdk {
  public:
    void Initialize(const std::string& id) override { calls.push_back("init " + id); }
    void CreateBanner(const std::string& unit) override { calls.push_back("create banner " + unit); }
    void LoadBanner(const AdRequest& r) override { Record("load banner", r); }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    void LoadInterstitial(AdSlot slot, const std::string&, const AdRequest& r) override {
        Record(slot == AdSlot::ENTRY ? "load entry" : "load interstitial", r);
    }
    bool IsInterstitialLoaded(AdSlot slot) const override {
        return slot == AdSlot::GAME_OVER && interstitialLoaded;
    }
    void ShowInterstitial(AdSlot) override {
        ++interstitialsShown;
        interstitialLoaded = false;
    }
    void DestroyInterstitial(AdSlot) override {}
    void LoadRewarded(const std::string&, const AdRequest& r) override { Record("load video", r); }
    bool IsRewardedLoaded() const override { return videoLoaded; }
    void ShowRewarded() override {
        ++videosShown;
        videoLoaded = false;
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    // The network closing its interstitial, as a press on its cross does.
    void CloseInterstitial() {
        if (onInterstitialClosed) onInterstitialClosed();
    }
    void VideoLoads() {
        videoLoaded = true;
        if (onRewardedLoaded) onRewardedLoaded("Test");
    }
    void VideoWatched() {
        if (onRewarded) onRewarded();
        if (onRewardedClosed) onRewardedClosed();
    }

    std::vector<std::string> calls;
    AdRequest lastRequest;
    bool bannerShown = false;
    bool interstitialLoaded = false;
    bool videoLoaded = false;
    int interstitialsShown = 0;
    int videosShown = 0;

  private:
    void Record(const std::string& call, const AdRequest& r) {
        calls.push_back(call);
        lastRequest = r;
    }
};

// A base, so that the network outlives the scene whose providers talk to it.
struct RecordingNetworkHolder {
    RecordingAdNetwork network;
};

class AdsTest : public RecordingNetworkHolder, public UiTest {
  protected:
    static constexpr std::int64_t START = 639'000'000'000'000'000;  // a day in 2025

    AdsTest() {
        DateTime::SetClockForTests(START);
        GameObject* o = scene.CreateObject("Ads");
        o->SetActive(false);
        ads = o->AddComponent<Ads>();
        ads->sdk = &network;
        ads->chance = [this] { return coin; };
        videos = o->AddComponent<RewardedVideoAdsController>();
        videos->sdk = &network;
        o->SetActive(true);
        AdsScene::InstallServices();
    }
    ~AdsTest() override { DateTime::ResetClock(); }

    void Clock(double seconds) {
        DateTime::AdvanceClockForTests(static_cast<std::int64_t>(seconds * DateTime::TICKS_PER_SECOND));
    }

    Ads* ads = nullptr;
    RewardedVideoAdsController* videos = nullptr;
    float coin = 1.0f;  // the interstitial's coin toss: above 0.5 shows
};
