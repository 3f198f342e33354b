#pragma once
// What the rewarded-video facade asks of a video source.
class RewardedVideoAdsProvider {
  public:
    virtual ~RewardedVideoAdsProvider() = default;
    virtual void Init() = 0;
    virtual bool CanPlayVideoAd() = 0;
    virtual void PlayVideoAd() = 0;
    virtual bool IsVideoPlaying() = 0;
    virtual bool IsVideoFullyWatched() = 0;
    virtual void PrecacheVideo() = 0;
};
