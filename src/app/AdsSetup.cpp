/*
 * Builds the ad layer into the scene, adds the preview component if the options name an ad view,
 * and registers a report provider. The provider reads the state of the ads, the consent answer and
 * the latest request when it runs, not when it is registered.
 */
#include "app/AdsSetup.h"

#include "ads/Ads.h"
#include "ads/AdsConsentForm.h"
#include "ads/AdsScene.h"
#include "ads/ConsentSDK.h"
#include "ads/LocalAdNetwork.h"
#include "ads/RewardedVideoAdsController.h"
#include "app/AdsPreview.h"
#include "app/AppContext.h"
#include "app/GameScene.h"
#include "app/Report.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "storage/GameStats.h"

void AddAds(Scene& scene, AppContext& context, const GameSceneObjects& objects) {
    // Without a controller the removal counts as not bought, and the noAds option alone decides.
    const bool removed = objects.controller && objects.controller->GetGameStats().AreAdsRemoved;
    const AdsSceneObjects ads = AdsScene::Build(scene, context.options.noAds || removed, &objects.ui);
    if (AdsPreview::Knows(context.options.dialog))
        scene.CreateObject("AdsPreview")->AddComponent<AdsPreview>()->view = context.options.dialog;
    LocalAdNetwork* network = ads.network;
    AdsConsentForm* form = ads.consentForm;
    // Copies the two pointers, as these locals end with AddAds. The objects behind them must still
    // exist when the provider runs; RunApp collects the report before it destroys the scene.
    context.report.AddProvider([network, form](Report& r) {
        const char* t = "true";
        const char* f = "false";
        RewardedVideoAdsController* rva = RewardedVideoAdsController::rva;
        std::string json = std::string("{\"banner\":") + (network && network->IsBannerOnScreen() ? t : f) +
                           ",\"interstitial\":" + (network && network->IsInterstitialOnScreen() ? t : f) +
                           ",\"video\":" + (network && network->IsVideoOnScreen() ? t : f) +
                           ",\"videoAvailable\":" + (rva && rva->CanPlayVideoAd() ? t : f) +
                           ",\"disabled\":" + (!Ads::ads || Ads::ads->areAdsDisabled ? t : f);
        json += std::string(",\"consentForm\":") + (form && form->IsVisible() ? t : f);
        // The answer kept: personalised ads allowed, refused (or unreadable), or never given.
        json += ",\"consent\":";
        // HasAnswer() is asked first because the default of 0 would make a player who never
        // answered look like a refusal.
        json += !ConsentSDK::HasAnswer() ? "null" : PlayerPrefs::GetInt(ConsentSDK::KEY, 0) == 1 ? t : f;
        // The "npa" parameter of the latest ad request (null before the first).
        std::string npa = "null";
        // The last request is read once at least one was made; a request whose extras lack the key
        // also leaves null.
        if (network && network->requests() > 0) {
            const auto& extras = network->lastRequest().extras;
            if (const auto it = extras.find("npa"); it != extras.end()) npa = JsonQuoted(it->second);
        }
        json += ",\"requests\":" + std::to_string(network ? network->requests() : 0) + ",\"npa\":" + npa;
        // The object's closing brace is added here, so further members must be appended to json
        // before this call.
        r.SetJson("ads", json + "}");
    });
}
