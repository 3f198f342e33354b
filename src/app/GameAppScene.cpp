/*
 * Builds the full game scene around GameScene::Build and connects it to the report. Sound
 * synthesis starts first in the background, then come the texts, the tile library, the player
 * template and the social services, because the build uses what was prepared. What needs the
 * finished objects follows: the autopilot, the report's figures, the ads and the rating prompt.
 */
#include "app/GameAppScene.h"

#include <future>
#include <memory>

#include "app/AdsSetup.h"
#include "app/AutopilotSetup.h"
#include "app/CollectiblesReport.h"
#include "app/DialogPreview.h"
#include "app/GameScene.h"
#include "app/MenuReport.h"
#include "app/RatingSetup.h"
#include "app/RemindersSetup.h"
#include "app/RunReport.h"
#include "app/SocialSetup.h"
#include "app/TrackReport.h"
#include "app/UiReport.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/SavePoints.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "hazards/HazardSetup.h"
#include "player/ColorPerPixelDetection.h"
#include "player/PlayerTemplate.h"
#include "storage/GameStats.h"
#include "texts/DeviceLanguage.h"
#include "texts/Texts.h"
#include "track/TileLibrary.h"

void BuildGameAppScene(Scene& scene, AppContext& context) {
    // The sounds depend on nothing else: they are made on their own threads while the rest is built.
    GameSceneOptions options;
    // A shared_future can be copied along with the options. As it comes from std::async, letting
    // go of the last copy waits for the synthesis to finish.
    options.sounds = std::async(std::launch::async, [] { return GameSounds::Synthesise(); }).share();
    // The texts follow the platform's preferred language (or --lang), not the process locale.
    if (!Application::systemLocale().empty())
        Texts::SetDeviceLanguage(DeviceLanguage::EnglishNameOfLocale(Application::systemLocale()));
    Texts::EnsureInitialised();  // the loading screen's tip is the first text read; the tables load now
    std::optional<TileContent> content = TileContent::Load();
    if (!content) Debug::LogError("The track content is missing; the run has no tiles");
    // Without content the library is made from an empty TileContent, so the scene can still be
    // built after the error has been logged.
    auto library = std::make_shared<TileLibrary>(content ? std::move(*content) : TileContent{});
    // The library is prepared while it can still be changed here; GameScene::Build receives it as
    // a pointer to const.
    library->decorateLine = [](GameObject& line) { line.AddComponent<ColorPerPixelDetection>(); };
    HazardSetup::Attach(*library);
    PlayerTemplate::Register(scene);
    SavePoints::Install();
    InstallSocialServices(context.options);
    options.withLoadingScreen = true;
    GameSceneObjects objects = GameScene::Build(scene, library, options);
    if (context.options.autopilot) AutopilotSetup::Install(context, library);
    Controller* controller = objects.controller;
    CollectibleUIController* powerUps = objects.powerUps;
    // The pointers are captured, not their figures, so a report shows the state at the moment it
    // is made. The controller is used without a null check and must therefore outlive the
    // provider.
    context.report.AddProvider([controller, powerUps](Report& r) {
        r.Set("state", UpdateStateName(controller->currentState));
        r.SetJson("distance", TrackReport::Number(controller->GetDistance()));
        r.SetJson("speedFactor", TrackReport::Number(controller->GetSpeedFactor()));
        r.SetJson("strip", TrackReport::StripJson(*controller));
        r.SetJson("player", RunReport::PlayerJson(*controller));
        // With no game manager set, the score is reported as 0, so the key is there either way.
        r.SetJson("score", TrackReport::Number(controller->gm ? controller->gm->Score() : 0.0f));
        r.SetJson("wallet", RunReport::WalletJson());
        r.SetJson("powerUps", RunReport::PowerUpsJson(powerUps));
        r.SetJson("missions", RunReport::MissionsJson(controller->missionController.get()));
        r.Set("level", controller->GetGameStats().Level);
        r.Set("lang", Texts::lang == LANGS::DE ? "de" : "en");
        r.SetJson("daily", CollectiblesReport::DailyJson(controller->GetCharsController()));
    });
    context.report.AddProvider(UiReport::Add);
    context.report.AddProvider(MenuReport::Add);
    if (!context.options.dialog.empty())
        scene.CreateObject("DialogPreview")->AddComponent<DialogPreview>()->dialog = context.options.dialog;
    AddSocialReport(context.report);
    AddReminders(scene, context);
    AddAds(scene, context, objects);
    AddRating(scene, context, objects);
}
