/*
 * Connects the rewarded-video controller to an ad network. PrecacheVideo and PlayVideoAd pass
 * requests down to the SDK; its four callbacks come back up, update the flags here and tell the
 * controller whether the video was watched or cancelled. Init must run before the first load,
 * since it sets the ad unit and the callbacks.
 */
#include "ads/RewardedVideoAdsProviderNetwork.h"

#include "ads/AdNetworkAndroid.h"
#include "ads/Ads.h"
#include "ads/ConsentSDK.h"
#include "ads/RewardedVideoAdsController.h"
#include "engine/Debug.h"

RewardedVideoAdsProviderNetwork::RewardedVideoAdsProviderNetwork(RewardedVideoAdsController& controller,
                                                                 AdNetworkSdk& sdk, AdsConfig config)
    : videoAdsController_(controller), sdk_(sdk), config_(std::move(config)) {
    // Dated back so that the first PrecacheVideo need not wait, given an interval below 1000
    // seconds.
    lastPrecacheTime = DateTime::UtcNow().AddSeconds(-1000);
}

// The callbacks hold this object's pointer and the SDK is only borrowed, so they are removed
// before the SDK could call into a destroyed provider.
RewardedVideoAdsProviderNetwork::~RewardedVideoAdsProviderNetwork() {
    sdk_.onRewardedLoaded = nullptr;
    sdk_.onRewardedFailedToLoad = nullptr;
    sdk_.onRewarded = nullptr;
    sdk_.onRewardedClosed = nullptr;
}

void RewardedVideoAdsProviderNetwork::Init() {
    adUnit = config_.rewardedUnit;
    sdk_.onRewarded = [this] { Rewarded(); };
    sdk_.onRewardedFailedToLoad = [this](const std::string& message) { FailedToLoad(message); };
    sdk_.onRewardedClosed = [this] { Closed(); };
    sdk_.onRewardedLoaded = [this](const std::string& type) { Loaded(type); };
}

void RewardedVideoAdsProviderNetwork::PrecacheVideo() {
    // One load at a time: the flag is lowered when the SDK reports loaded, failed or closed.
    if (isCaching.load()) return;
    const DateTime now = DateTime::UtcNow();
    const double since =
        static_cast<double>(DateTime::TicksBetween(lastPrecacheTime, now)) / DateTime::TICKS_PER_SECOND;
    // A clock set back behind the last attempt must not stop loading for good.
    if (since > MIN_PRECACHE_INTERVAL || since < 0) {
        // Flag and time are set before the request, so an answer given during the call can lower
        // the flag again.
        isCaching = true;
        lastPrecacheTime = now;
        AdRequest request;
        request.testDevices = config_.testDevices;
        const std::string device = config_.testDevices.empty() ? std::string() : config_.testDevices.front();
        // CheckConsent is true when ads must be non-personalised, so "1" asks for those.
        request.extras["npa"] =
            ConsentSDK::CheckConsent(config_.publisherId, device, config_.privacyPolicyUrl) ? "1" : "0";
        sdk_.LoadRewarded(adUnit, request);
    }
}

bool RewardedVideoAdsProviderNetwork::CanPlayVideoAd() { return sdk_.IsRewardedLoaded(); }

void RewardedVideoAdsProviderNetwork::PlayVideoAd() {
    if (!sdk_.IsRewardedLoaded()) return;
    isVideoPlaying = true;
    isVideoFullyWatched = false;
    sdk_.ShowRewarded();
}

void RewardedVideoAdsProviderNetwork::Loaded(const std::string& type) {
    Debug::Log("RewardBasedVideo Loaded!: " + type);
    isCaching = false;
}

void RewardedVideoAdsProviderNetwork::Rewarded() {
    Debug::Log("RewardBasedVideoRewarded");
    // Set before the controller is told, and still set when Closed follows, which then reports no
    // cancellation.
    isVideoFullyWatched = true;
    isVideoPlaying = false;
    videoAdsController_.VideoFullyWatched();
}

void RewardedVideoAdsProviderNetwork::Closed() {
    Debug::Log("RewardBasedVideoClosed");
    isCaching = false;
    isVideoPlaying = false;
    if (!isVideoFullyWatched.load()) {
        videoAdsController_.VideoCanceled();
        // The controller hid the banner when play began. After a watched video it brings it back
        // itself; after a cancelled one that is done here.
        if (Ads::ads) Ads::ads->ShowBanner();
    }
}

// Also reached when nobody asked to play; the controller then has no callbacks to call.
void RewardedVideoAdsProviderNetwork::FailedToLoad(const std::string& message) {
    Debug::Log("RewardBasedVideoFailedToLoad: " + message);
    isCaching = false;
    isVideoFullyWatched = false;
    isVideoPlaying = false;
    videoAdsController_.VideoCanceled();
}
