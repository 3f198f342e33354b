#include "app/AdsSetup.h"

#include "ads/Ads.h"
#include "ads/AdsScene.h"
#include "ads/LocalAdNetwork.h"
#include "ads/RewardedVideoAdsController.h"
#include "app/AppContext.h"
#include "app/GameScene.h"
#include "app/Report.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "storage/GameStats.h"
#include "ui/HUDController.h"

void AddAds(Scene& scene, AppContext& context, const GameSceneObjects& objects) {
    const bool removed = objects.controller && objects.controller->GetGameStats().AreAdsRemoved;
    Transform* hud = objects.ui.hud ? &objects.ui.hud->transform() : nullptr;
    LocalAdNetwork* network = AdsScene::Build(scene, context.options.noAds || removed, hud).network;
    context.report.AddProvider([network](Report& r) {
        const char* t = "true";
        const char* f = "false";
        RewardedVideoAdsController* rva = RewardedVideoAdsController::rva;
        std::string json = std::string("{\"banner\":") + (network && network->IsBannerOnScreen() ? t : f) +
                           ",\"interstitial\":" + (network && network->IsInterstitialOnScreen() ? t : f) +
                           ",\"video\":" + (network && network->IsVideoOnScreen() ? t : f) +
                           ",\"videoAvailable\":" + (rva && rva->CanPlayVideoAd() ? t : f) +
                           ",\"disabled\":" + (!Ads::ads || Ads::ads->areAdsDisabled ? t : f) + "}";
        r.SetJson("ads", json);
    });
}
