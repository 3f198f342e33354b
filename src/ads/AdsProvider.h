#pragma once
// What the ads facade asks of an ad provider (banner, entry ad, end-of-run interstitial), and the provider
// that does nothing, used when ads are switched off.
class AdsProvider {
  public:
    virtual ~AdsProvider() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadEntryAd() = 0;
    virtual void CancelEntryAd() = 0;
    virtual void ShowEntryAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowAlternativeInterstitialAd() = 0;
    virtual bool IsEntryAdLoaded() = 0;
    virtual bool IsInterstitialAdLoaded() = 0;
    virtual bool IsAdVisible() = 0;
    virtual void CloseVisibleAds() = 0;
};

class DummyAdsProvider : public AdsProvider {
  public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadEntryAd() override {}
    void CancelEntryAd() override {}
    void ShowEntryAd() override {}
    void LoadInterstitialAd() override {}
    void ShowInterstitialAd() override {}
    void ShowAlternativeInterstitialAd() override {}
    bool IsEntryAdLoaded() override { return false; }
    bool IsInterstitialAdLoaded() override { return false; }
    bool IsAdVisible() override { return false; }
    void CloseVisibleAds() override {}
};
