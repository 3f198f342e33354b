#include "ads/RewardedVideoAdsController.h"

#include <cmath>

#include "ads/Ads.h"
#include "ads/RewardedVideoAdsProviderNetwork.h"
#include "engine/Debug.h"

SingleInstance<RewardedVideoAdsController> RewardedVideoAdsController::rva{"rewarded-video facade"};

RewardedVideoAdsController::RewardedVideoAdsController() = default;
RewardedVideoAdsController::~RewardedVideoAdsController() = default;

void RewardedVideoAdsController::Awake() {
    rva.Set(this);
    MinSecondsBetweenVideos = 20;
    lastVideoViewTime = DateTime::UtcNow().AddDays(-10);
}

void RewardedVideoAdsController::Start() {
    if (!sdk) return;  // ads switched off: no video is ever available
    networkProvider_ = std::make_unique<RewardedVideoAdsProviderNetwork>(*this, *sdk, config);
    ChooseVideoAdProvider();
    currentRAP_->Init();
    currentRAP_->PrecacheVideo();
}

void RewardedVideoAdsController::OnDestroy() {
    rva.Clear(this);
    currentRAP_ = nullptr;
    networkProvider_.reset();
}

void RewardedVideoAdsController::ChooseVideoAdProvider() { SetVideoAdProvider(networkProvider_.get()); }

void RewardedVideoAdsController::SetVideoAdProvider(RewardedVideoAdsProvider* provider) {
    currentRAP_ = provider;
}

int RewardedVideoAdsController::GetSecondsFromLastVideo() const {
    const double seconds =
        static_cast<double>(DateTime::TicksBetween(lastVideoViewTime, DateTime::UtcNow())) /
        DateTime::TICKS_PER_SECOND;
    return static_cast<int>(std::nearbyint(seconds));
}

void RewardedVideoAdsController::FollowClockSetBack() {
    // A clock set back behind the last watched video would hold the pause for as long as it was moved;
    // counting the pause from now instead neither blocks videos for days nor lets the next one come early.
    if (GetSecondsFromLastVideo() < 0) lastVideoViewTime = DateTime::UtcNow();
}

bool RewardedVideoAdsController::CanPlayVideoAd() {
    if (!currentRAP_ || !currentRAP_->CanPlayVideoAd()) return false;
    FollowClockSetBack();
    return GetSecondsFromLastVideo() > MinSecondsBetweenVideos;
}

bool RewardedVideoAdsController::IsVideoAvailable() { return CanPlayVideoAd(); }

bool RewardedVideoAdsController::IsVideoPlaying() { return currentRAP_ && currentRAP_->IsVideoPlaying(); }

void RewardedVideoAdsController::Update() {
    if (!currentRAP_) return;
    FollowClockSetBack();
    if (!CanPlayVideoAd() && !currentRAP_->IsVideoPlaying() &&
        GetSecondsFromLastVideo() > MinSecondsBetweenVideos)
        currentRAP_->PrecacheVideo();
}

void RewardedVideoAdsController::PlayVideoAd() {
    if (!currentRAP_ || !currentRAP_->CanPlayVideoAd()) return;
    isVideoFullyWatched = false;
    currentRAP_->PlayVideoAd();
    if (Ads::ads) Ads::ads->HideBanner();
}

void RewardedVideoAdsController::VideoFullyWatched() {
    isVideoFullyWatched = true;
    lastVideoViewTime = DateTime::UtcNow();
    if (currentRAP_) currentRAP_->PrecacheVideo();
    // The reward goes to the requester of this video once; a later event finds nothing to call.
    std::function<void()> watched = std::move(videoWatchedSuccessfully);
    videoWatchedSuccessfully = nullptr;
    videoWatchFailed = nullptr;
    if (watched) watched();
    if (Ads::ads) Ads::ads->ShowBanner();
}

void RewardedVideoAdsController::VideoCanceled() {
    isVideoFullyWatched = false;
    // Only the requester of the video that failed hears of it: a load failure outside a play request finds
    // no callbacks.
    std::function<void()> failed = std::move(videoWatchFailed);
    videoWatchedSuccessfully = nullptr;
    videoWatchFailed = nullptr;
    if (failed) failed();
    if (currentRAP_) currentRAP_->PrecacheVideo();
}
