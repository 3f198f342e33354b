#pragma once
// Adds the ad layer to a scene: the local house-ad network with its views, the ad facade, the rewarded-video
// facade, and the dialogs' ad services (UiServices). Switched off, no network is made: the facade takes the
// provider that does nothing and no video is ever available.
class Ads;
class AdsConsentForm;
class LocalAdNetwork;
class RewardedVideoAdsController;
class Scene;
class Transform;
struct UiSceneObjects;

struct AdsSceneObjects {
    Ads* ads = nullptr;
    RewardedVideoAdsController* videos = nullptr;
    LocalAdNetwork* network = nullptr;      // none when ads are off
    AdsConsentForm* consentForm = nullptr;  // none without an interface
};

class AdsScene {
  public:
    // `ui`: the interface whose top band (the HUD, the menu's top buttons, the drop-down) the banner
    // pushes down and whose dialogs it keeps clear of (none: nothing moves).
    static AdsSceneObjects Build(Scene& scene, bool adsDisabled, const UiSceneObjects* ui);
    // Fills the dialogs' video and interstitial slots from the scene's facades.
    static void InstallServices();
};
