#pragma once
// The ad network as the providers see it: banner, two interstitial slots and the rewarded video, each
// loaded with a request, and the network's events. LocalAdNetwork serves house ads on this machine; tests
// use a recording double.
#include <functional>
#include <map>
#include <string>
#include <vector>

struct AdRequest {
    std::vector<std::string> testDevices;
    std::map<std::string, std::string> extras;  // "npa": "1" for non-personalised ads
};

enum class AdSlot { ENTRY, GAME_OVER };

class AdNetworkSdk {
  public:
    virtual ~AdNetworkSdk() = default;

    virtual void Initialize(const std::string& applicationId) = 0;

    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void LoadBanner(const AdRequest& request) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial(AdSlot slot, const std::string& unit, const AdRequest& request) = 0;
    virtual bool IsInterstitialLoaded(AdSlot slot) const = 0;
    virtual void ShowInterstitial(AdSlot slot) = 0;
    virtual void DestroyInterstitial(AdSlot slot) = 0;
    std::function<void()> onInterstitialClosed;  // the end-of-run slot's closed event

    virtual void LoadRewarded(const std::string& unit, const AdRequest& request) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;
    std::function<void(const std::string& type)> onRewardedLoaded;
    std::function<void(const std::string& message)> onRewardedFailedToLoad;
    std::function<void()> onRewarded;
    std::function<void()> onRewardedClosed;
};
