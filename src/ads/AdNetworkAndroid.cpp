/*
 * Forwards banner and interstitial calls to the SDK and tracks in two flags which interstitials
 * have been shown. Each load builds a fresh request, so a changed consent answer counts from the
 * next load on. The SDK's closed event clears the end-of-run flag and starts a load that was
 * postponed while it was set. That event's handler holds this object's address, so the destructor
 * takes it off again.
 */
#include "ads/AdNetworkAndroid.h"

#include "ads/ConsentSDK.h"
#include "engine/Debug.h"

AdNetworkAndroid::AdNetworkAndroid(AdNetworkSdk& sdk, AdsConfig config)
    : sdk_(sdk), config_(std::move(config)) {
    // Reads config_, because the config parameter has already been moved from.
    sdk_.Initialize(config_.applicationId);
    Subscribe();
}

AdNetworkAndroid::~AdNetworkAndroid() { sdk_.onInterstitialClosed = nullptr; }

void AdNetworkAndroid::Subscribe() {
    sdk_.onInterstitialClosed = [this] { InterstitialClosed(); };
}

AdRequest AdNetworkAndroid::MakeRequest() const {
    AdRequest request;
    request.testDevices = config_.testDevices;
    const std::string device = config_.testDevices.empty() ? std::string() : config_.testDevices.front();
    // CheckConsent returns true when personalised ads were not agreed to, so a missing answer also
    // gives "1".
    request.extras["npa"] =
        ConsentSDK::CheckConsent(config_.publisherId, device, config_.privacyPolicyUrl) ? "1" : "0";
    return request;
}

void AdNetworkAndroid::ShowBanner() {
    Debug::Log("show banner called");
    // The banner is loaded only on the first call, so its request keeps the consent of that
    // moment; later calls just show it again.
    if (!bannerMade_) {
        Debug::Log("create new banner");
        sdk_.CreateBanner(config_.bannerUnit);
        bannerMade_ = true;
        sdk_.LoadBanner(MakeRequest());
        Debug::Log("show the banner");
    } else {
        Debug::Log("only show the banner");
    }
    sdk_.ShowBanner();
}

void AdNetworkAndroid::HideBanner() {
    if (bannerMade_) sdk_.HideBanner();
}

void AdNetworkAndroid::LoadEntryAd() {
    sdk_.LoadInterstitial(AdSlot::ENTRY, config_.entryUnit, MakeRequest());
}

void AdNetworkAndroid::ShowEntryAd() {
    sdk_.ShowInterstitial(AdSlot::ENTRY);
    isEntryAdVisible = true;
}

void AdNetworkAndroid::CancelEntryAd() {
    sdk_.DestroyInterstitial(AdSlot::ENTRY);
    isEntryAdVisible = false;
}

void AdNetworkAndroid::LoadInterstitialAd() {
    Debug::Log("Try to load Interstitial Ad");
    if (isGameOverAdVisible) {
        Debug::Log("Can't load interstitial ad -> is still visible");
        // Remembered for InterstitialClosed, which repeats the load.
        shouldLoadAd = true;
        return;
    }
    Debug::Log("Load Interstitial Ad");
    sdk_.LoadInterstitial(AdSlot::GAME_OVER, config_.interstitialUnit, MakeRequest());
    shouldLoadAd = false;
}

void AdNetworkAndroid::ShowInterstitialAd() {
    Debug::Log("Show Interstitial Ad");
    sdk_.ShowInterstitial(AdSlot::GAME_OVER);
    isGameOverAdVisible = true;
}

void AdNetworkAndroid::InterstitialClosed() {
    // Must come before the reload, or LoadInterstitialAd would see the flag and postpone again.
    isGameOverAdVisible = false;
    Debug::Log("Ad closing!");
    if (shouldLoadAd) LoadInterstitialAd();
}

bool AdNetworkAndroid::IsEntryAdLoaded() { return sdk_.IsInterstitialLoaded(AdSlot::ENTRY); }
bool AdNetworkAndroid::IsInterstitialAdLoaded() { return sdk_.IsInterstitialLoaded(AdSlot::GAME_OVER); }

void AdNetworkAndroid::CloseVisibleAds() {
    Debug::Log("Close all visible ads");
    if (isEntryAdVisible) {
        sdk_.DestroyInterstitial(AdSlot::ENTRY);
    } else if (isGameOverAdVisible) {
        // A closed event raised by the destruction would run InterstitialClosed and could start a
        // load, so the handler is off during this call.
        sdk_.onInterstitialClosed = nullptr;
        sdk_.DestroyInterstitial(AdSlot::GAME_OVER);
        Subscribe();
    }
    isEntryAdVisible = false;
    isGameOverAdVisible = false;
}
