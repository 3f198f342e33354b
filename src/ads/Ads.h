#pragma once
// The scene's ad facade: the banner while the character stands still, and now and then an interstitial
// between runs, within the spacing rules and the house rules of honest ads (HonestAds). With ads switched
// off every call goes to the provider that does nothing.
#include <functional>
#include <memory>

#include "ads/AdsConfig.h"
#include "ads/AdsProvider.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/SingleInstance.h"

class AdNetworkSdk;

class Ads : public Component {
  public:
    static SingleInstance<Ads> ads;
    static constexpr float MIN_TIME_BETWEEN_ADS = 30.0f;

    // Set before the object is switched on.
    bool areAdsDisabled = false;
    AdNetworkSdk* sdk = nullptr;  // none: the no-op provider
    AdsConfig config;
    // A uniform value in [0, 1] for the interstitial's coin toss; its own stream, so that ads never shift
    // the track's random sequence.
    std::function<float()> chance;

    DateTime lastAdTime;
    bool isEntryAdDone = true;
    bool isBannerAdVisible = false;

    void ShowBanner();
    void HideBanner();
    bool CanShowInterstitial();
    void ShowAd();
    bool IsAdLoaded();
    void LoadEntryAd();
    void ShowEntryAd();
    void CancelEntryAd();
    bool IsAdVisible();
    void CloseVisibleAds();

    AdsProvider& Provider();
    // The banner's height in pixels for a screen of that density and height.
    static int CalculateBannerHeight(float dpi, int screenHeightPixels);
    static int CalculateBannerHeight();

  protected:
    void Awake() override;
    void Start() override;
    // Notices a clock set back in the frame it happens.
    void Update() override;
    void OnDestroy() override;

  private:
    double SecondsSinceLastAd();

    std::unique_ptr<AdsProvider> adsProvider_;
    std::uint32_t chanceState_ = 0x9E3779B9u;
};
