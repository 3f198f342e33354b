#include "ads/Ads.h"

#include <algorithm>
#include <cmath>

#include "ads/AdNetworkAndroid.h"
#include "ads/HonestAds.h"
#include "ads/UnderAdGuiView.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/Screen.h"

SingleInstance<Ads> Ads::ads{"ad facade"};

void Ads::Awake() {
    isEntryAdDone = true;
    lastAdTime = DateTime::Now().AddSeconds(-100);
    if (!chance)
        chance = [this] {
            // xorshift32: enough for a coin toss, and nobody else's sequence moves.
            chanceState_ ^= chanceState_ << 13;
            chanceState_ ^= chanceState_ >> 17;
            chanceState_ ^= chanceState_ << 5;
            return static_cast<float>(chanceState_ % 1000001u) / 1000000.0f;
        };
    ads.Set(this);
}

void Ads::Start() {
    Provider();
    ShowBanner();
    Provider().LoadInterstitialAd();
}

void Ads::Update() { SecondsSinceLastAd(); }

void Ads::OnDestroy() {
    ads.Clear(this);
    adsProvider_.reset();  // while the network it talks to still exists
}

AdsProvider& Ads::Provider() {
    if (!adsProvider_) {
        if (areAdsDisabled || !sdk)
            adsProvider_ = std::make_unique<DummyAdsProvider>();
        else
            adsProvider_ = std::make_unique<AdsBalancerAndroid>(*sdk, config);
    }
    return *adsProvider_;
}

void Ads::ShowBanner() {
    Debug::Log("show banner");
    isBannerAdVisible = true;
    if (UnderAdGuiView::uagv) UnderAdGuiView::uagv->RecalcTopPosition();
    Provider().ShowBanner();
}

void Ads::HideBanner() {
    Debug::Log("hide banner");
    isBannerAdVisible = false;
    if (UnderAdGuiView::uagv) UnderAdGuiView::uagv->RecalcTopPosition();
    if (adsProvider_) adsProvider_->HideBanner();
}

double Ads::SecondsSinceLastAd() {
    // A clock set back behind the last ad would hold interstitials back for as long as it was moved (or,
    // read as "long ago", let the next one come early): the spacing counts from now instead.
    // Read once: it is asked every frame, and each reading converts to local time.
    const DateTime now = DateTime::Now();
    if (DateTime::TicksBetween(lastAdTime, now) < 0) lastAdTime = now;
    return static_cast<double>(DateTime::TicksBetween(lastAdTime, now)) / DateTime::TICKS_PER_SECOND;
}

bool Ads::CanShowInterstitial() {
    if (areAdsDisabled) return false;
    if (!Provider().IsInterstitialAdLoaded()) return false;
    const Controller* gc = Controller::c;
    if (!gc || gc->GetDistance() < 10) return false;
    const double since = SecondsSinceLastAd();
    const std::string why = HonestAds::WhyNotInterstitial(HonestAds::Now(since, Provider().IsAdVisible()));
    if (!why.empty()) {
        Debug::Log("No interstitial: " + why);
        return false;
    }
    return chance() > 0.5f;
}

void Ads::ShowAd() {
    if (SecondsSinceLastAd() < MIN_TIME_BETWEEN_ADS) return;
    AdsProvider& provider = Provider();
    if (provider.IsInterstitialAdLoaded()) {
        lastAdTime = DateTime::Now();
        provider.ShowInterstitialAd();
    } else {
        provider.ShowAlternativeInterstitialAd();
    }
    provider.LoadInterstitialAd();
}

bool Ads::IsAdLoaded() { return Provider().IsInterstitialAdLoaded(); }

void Ads::LoadEntryAd() { Provider().LoadEntryAd(); }

void Ads::ShowEntryAd() {
    if (Provider().IsEntryAdLoaded()) Provider().ShowEntryAd();
    isEntryAdDone = true;
    Provider().LoadInterstitialAd();
}

void Ads::CancelEntryAd() {
    if (isEntryAdDone) return;
    Provider().CancelEntryAd();
    isEntryAdDone = true;
    Provider().LoadInterstitialAd();
}

bool Ads::IsAdVisible() { return Provider().IsAdVisible(); }
void Ads::CloseVisibleAds() { Provider().CloseVisibleAds(); }

int Ads::CalculateBannerHeight(float dpi, int screenHeightPixels) {
    // Halves round to even; a screen below 80 dpi still counts as density 1, not as no banner at all.
    const int d = std::max(1, static_cast<int>(std::nearbyint(dpi / 160.0f)));
    const int dp = screenHeightPixels <= 400 * d ? 32 : screenHeightPixels <= 720 * d ? 50 : 90;
    return dp * d;
}

int Ads::CalculateBannerHeight() { return CalculateBannerHeight(Screen::dpi(), Screen::height()); }
