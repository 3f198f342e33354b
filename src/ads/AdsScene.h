#pragma once
// Adds the ad layer to a scene: the local house-ad network with its views, the ad facade, the rewarded-video
// facade, and the dialogs' ad services (UiServices). Switched off, no network is made: the facade takes the
// provider that does nothing and no video is ever available.
class Ads;
class LocalAdNetwork;
class RewardedVideoAdsController;
class Scene;
class Transform;

struct AdsSceneObjects {
    Ads* ads = nullptr;
    RewardedVideoAdsController* videos = nullptr;
    LocalAdNetwork* network = nullptr;  // none when ads are off
};

class AdsScene {
  public:
    // `hudRoot`: the part of the interface the banner pushes down (none: nothing moves).
    static AdsSceneObjects Build(Scene& scene, bool adsDisabled, Transform* hudRoot);
    // Fills the dialogs' video and interstitial slots from the scene's facades.
    static void InstallServices();
};
