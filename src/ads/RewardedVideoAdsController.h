#pragma once
// The scene's rewarded videos: keeps one loaded, holds a 20-second pause after each fully watched video,
// plays one when the player asks for it and reports the outcome through the two callbacks the requester
// set just before. Without a network (ads switched off) no video is ever available.
#include <functional>
#include <memory>

#include "ads/AdsConfig.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/SingleInstance.h"

class AdNetworkSdk;
class RewardedVideoAdsProvider;
class RewardedVideoAdsProviderNetwork;

class RewardedVideoAdsController : public Component {
  public:
    static SingleInstance<RewardedVideoAdsController> rva;

    // Set before the object is switched on.
    AdNetworkSdk* sdk = nullptr;
    AdsConfig config;

    int MinSecondsBetweenVideos = 20;
    bool isVideoFullyWatched = false;
    DateTime lastVideoViewTime;
    std::function<void()> videoWatchedSuccessfully;
    std::function<void()> videoWatchFailed;

    bool IsVideoAvailable();
    bool CanPlayVideoAd();
    void PlayVideoAd();
    int GetSecondsFromLastVideo() const;
    bool IsVideoPlaying();
    bool IsVideoFullyWatched() const { return isVideoFullyWatched; }
    void ChooseVideoAdProvider();
    void SetVideoAdProvider(RewardedVideoAdsProvider* provider);
    RewardedVideoAdsProvider* provider() const { return currentRAP_; }

    // Called by the provider.
    void VideoFullyWatched();
    void VideoCanceled();

    RewardedVideoAdsController();
    ~RewardedVideoAdsController() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FollowClockSetBack();

    std::unique_ptr<RewardedVideoAdsProviderNetwork> networkProvider_;
    RewardedVideoAdsProvider* currentRAP_ = nullptr;
};
