#pragma once
// Rewarded videos from the ad network: loads at most every 10 seconds, plays a loaded one, and turns the
// network's events (loaded, rewarded, closed, failed to load) into the facade's reward or cancellation.
#include <atomic>
#include <string>

#include "ads/AdNetworkSdk.h"
#include "ads/AdsConfig.h"
#include "ads/RewardedVideoAdsProvider.h"
#include "engine/DateTime.h"

class RewardedVideoAdsController;

class RewardedVideoAdsProviderNetwork : public RewardedVideoAdsProvider {
  public:
    static constexpr float MIN_PRECACHE_INTERVAL = 10.0f;

    RewardedVideoAdsProviderNetwork(RewardedVideoAdsController& controller, AdNetworkSdk& sdk,
                                    AdsConfig config);
    ~RewardedVideoAdsProviderNetwork() override;

    void Init() override;
    bool CanPlayVideoAd() override;
    void PlayVideoAd() override;
    bool IsVideoPlaying() override { return isVideoPlaying.load(); }
    bool IsVideoFullyWatched() override { return isVideoFullyWatched.load(); }
    void PrecacheVideo() override;

    std::string adUnit;
    std::atomic<bool> isCaching{false};
    std::atomic<bool> isVideoFullyWatched{false};
    std::atomic<bool> isVideoPlaying{false};
    DateTime lastPrecacheTime;

  private:
    void Loaded(const std::string& type);
    void Rewarded();
    void Closed();
    void FailedToLoad(const std::string& message);

    RewardedVideoAdsController& videoAdsController_;
    AdNetworkSdk& sdk_;
    AdsConfig config_;
};
