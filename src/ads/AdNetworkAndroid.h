#pragma once
// The ad network provider: banner, entry and end-of-run interstitials through the network's SDK, every
// request carrying the test devices and the consent's "npa" parameter; a load asked for while the end-of-run
// interstitial is on screen waits for it to close.
#include "ads/AdNetworkSdk.h"
#include "ads/AdsConfig.h"
#include "ads/AdsProvider.h"

class AdNetworkAndroid : public AdsProvider {
  public:
    AdNetworkAndroid(AdNetworkSdk& sdk, AdsConfig config);
    ~AdNetworkAndroid() override;

    void ShowBanner() override;
    void HideBanner() override;
    void LoadEntryAd() override;
    void CancelEntryAd() override;
    void ShowEntryAd() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd() override;
    void ShowAlternativeInterstitialAd() override {}
    bool IsEntryAdLoaded() override;
    bool IsInterstitialAdLoaded() override;
    bool IsAdVisible() override { return isEntryAdVisible || isGameOverAdVisible; }
    void CloseVisibleAds() override;

    // The request every load sends.
    AdRequest MakeRequest() const;

    bool isEntryAdVisible = false;
    bool isGameOverAdVisible = false;
    bool shouldLoadAd = true;

  private:
    void Subscribe();
    void InterstitialClosed();

    AdNetworkSdk& sdk_;
    AdsConfig config_;
    bool bannerMade_ = false;
};

// Routes each kind of ad to its provider; here all three are the one network provider.
class AdsBalancerAndroid : public AdsProvider {
  public:
    AdsBalancerAndroid(AdNetworkSdk& sdk, AdsConfig config) : network_(sdk, std::move(config)) {}

    void ShowBanner() override { network_.ShowBanner(); }
    void HideBanner() override { network_.HideBanner(); }
    void LoadEntryAd() override { network_.LoadEntryAd(); }
    void CancelEntryAd() override { network_.CancelEntryAd(); }
    void ShowEntryAd() override { network_.ShowEntryAd(); }
    void LoadInterstitialAd() override { network_.LoadInterstitialAd(); }
    void ShowInterstitialAd() override { network_.ShowInterstitialAd(); }
    void ShowAlternativeInterstitialAd() override {}
    bool IsEntryAdLoaded() override { return network_.IsEntryAdLoaded(); }
    bool IsInterstitialAdLoaded() override { return network_.IsInterstitialAdLoaded(); }
    bool IsAdVisible() override { return network_.isEntryAdVisible || network_.isGameOverAdVisible; }
    void CloseVisibleAds() override {}

    AdNetworkAndroid& network() { return network_; }

  private:
    AdNetworkAndroid network_;
};
