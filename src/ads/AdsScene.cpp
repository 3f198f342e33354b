/*
 * Creates the ad objects of a scene and connects them to the interface and to UiServices. Build
 * keeps the Ads object inactive while its components get their network and config, then switches
 * it on and installs the services. Each service looks up its facade when it is called instead of
 * holding a pointer, and copes with there being none.
 */
#include "ads/AdsScene.h"

#include "ads/Ads.h"
#include "ads/AdsConsentForm.h"
#include "ads/ConsentSDK.h"
#include "ads/LocalAdNetwork.h"
#include "ads/RewardedVideoAdsController.h"
#include "ads/UnderAdDialogs.h"
#include "ads/UnderAdGuiView.h"
#include "core/Controller.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/DropDown.h"
#include "ui/HUDController.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/UIController.h"
#include "ui/UiScene.h"
#include "ui/UiServices.h"

AdsSceneObjects AdsScene::Build(Scene& scene, bool adsDisabled, const UiSceneObjects* ui) {
    AdsSceneObjects out;
    AdsConfig config;
    if (!adsDisabled) out.network = LocalAdNetwork::Build(scene, config);
    GameObject* object = scene.CreateObject("Ads");
    // Stays off until sdk and config are set: Ads picks its provider on first use and keeps it, so
    // a network set later would be ignored.
    object->SetActive(false);
    out.ads = object->AddComponent<Ads>();
    out.ads->areAdsDisabled = adsDisabled;
    out.ads->sdk = out.network;
    out.ads->config = config;
    out.videos = object->AddComponent<RewardedVideoAdsController>();
    out.videos->sdk = out.network;
    out.videos->config = config;
    if (ui && ui->hud) {
        auto* margin = object->AddComponent<UnderAdGuiView>();
        margin->marginTransform = &ui->hud->transform();
        if (ui->menu && ui->menu->topButtons) margin->alsoMoved.push_back(ui->menu->topButtons);
        // The drop-down rests above the screen's top edge whatever the margin; it comes down that much
        // further (a message on show when the banner comes keeps its place until it goes up).
        if (DropDown* dd = ui->dropDown) {
            // The resting value is captured once and every move is computed from it, so repeated
            // banner changes do not add up.
            const float baseSlide = dd->slide;
            Canvas* canvas = ui->canvas;
            margin->moveListeners.push_back([dd, baseSlide, canvas](float pixels) {
                // Turns screen pixels into canvas units: a margin of 100 pixels at scale 2
                // lengthens the slide by 50. Without a canvas or a positive scale the pixels are
                // taken as they are.
                const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
                dd->slide = baseSlide + pixels / scale;
            });
        }
    }
    if (ui && ui->canvas) {
        ui->canvas->gameObject()->AddComponent<UnderAdDialogs>()->canvas = ui->canvas;
        out.consentForm = AdsConsentForm::Build(scene, ui->canvas->transform());
        if (ui->ui && ui->ui->settingsDialog) ui->ui->settingsDialog->above = out.consentForm;
    }
    object->SetActive(true);
    InstallServices();
    return out;
}

void AdsScene::InstallServices() {
    UiServices& services = UiServices::Get();
    services.canPlayVideoAd = [] {
        RewardedVideoAdsController* rva = RewardedVideoAdsController::rva;
        return rva && rva->CanPlayVideoAd();
    };
    // Only a press of the player's reaches this: nothing else in the game starts a video.
    services.playVideoAd = [](std::function<void()> watched, std::function<void()> failed) {
        RewardedVideoAdsController* rva = RewardedVideoAdsController::rva;
        const bool moving = Controller::c && Controller::c->IsMoving;
        // A refusal answers through failed at once and leaves the callbacks of a video already
        // playing untouched.
        if (!rva || moving || rva->IsVideoPlaying() || !rva->CanPlayVideoAd()) {
            if (failed) failed();
            return;
        }
        // Both callbacks are set before playback starts, so an outcome reported during PlayVideoAd
        // would find them.
        rva->videoWatchedSuccessfully = std::move(watched);
        rva->videoWatchFailed = std::move(failed);
        rva->PlayVideoAd();
    };
    // The settings' ad privacy button opens the consent component's form.
    services.showAdsPrivacySettings = [](const std::string& url) { ConsentSDK::ShowConsentForm(url); };
    // The answer ends in a coin toss, so asking twice can give two different results; ShowAd
    // itself does not toss again.
    services.canShowInterstitial = [] { return Ads::ads && Ads::ads->CanShowInterstitial(); };
    services.showInterstitial = [] {
        if (Ads::ads) Ads::ads->ShowAd();
    };
}
