/*
 * Assembles the scene and returns plain pointers to the parts that callers go on using. Templates
 * are registered first, because later steps instantiate them by name. The view, the play field and
 * the game modes follow, so that the run controller can be given them. The central object and the
 * adaptor table are switched off while they are filled and switched on afterwards, so their
 * components wake with their references in place.
 */
#include "app/GameScene.h"

#include "audio/AudioSetup.h"
#include "collectibles/CollectibleTemplates.h"
#include "collectibles/PowerUpColumn.h"
#include "core/Cache.h"
#include "core/CameraFollowsPlayer.h"
#include "core/CameraShaker.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/FirstGameStarter.h"
#include "core/GameOverBorderFlash.h"
#include "core/SinglePlayerGameManager.h"
#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "hazards/Scenery.h"
#include "player/PlayerTemplate.h"
#include "social/SocialGaming.h"
#include "track/Adaptor.h"
#include "track/TileAdaptor.h"
#include "track/TileLibrary.h"
#include "ui/UiScene.h"

namespace {

// Registers a bare object, tagged with its own name, unless the name is already taken; real
// templates must therefore be registered before this is called. The factory runs later, so it
// holds its own copy of the name.
void RegisterStandIn(Scene& scene, const std::string& name) {
    if (scene.HasTemplate(name)) return;
    scene.RegisterTemplate(name, [name](Scene& s) {
        GameObject* o = s.CreateObject(name);
        o->tag = name;
        return o;
    });
}

}  // namespace

GameSceneObjects GameScene::Build(Scene& scene, std::shared_ptr<const TileLibrary> library,
                                  const GameSceneOptions& options) {
    GameSceneObjects out;
    SortingLayers::Set({Scenery::LAYER, TileLibrary::TRACK_LAYER, "Default", PlayerTemplate::SORTING_LAYER,
                        PowerUpColumn::SORTING_LAYER});

    // Templates, and the originals the pool registers by their engine tags.
    TileLibrary::RegisterTemplates(scene, library);
    CollectibleTemplates::Register(scene);
    for (const std::string& tag : Cache::OwnTags()) {
        RegisterStandIn(scene, tag);
        scene.Instantiate(tag);
    }
    RegisterStandIn(scene, Tags::PLAYER);

    GameObject* camera = scene.CreateObject("Main Camera");
    camera->transform.localPosition = {0, CAMERA_Y, -10};
    out.camera = camera->AddComponent<Camera>();
    // The half height equals the camera's y, which puts the lower edge at 8 - 8 = 0. Changing one
    // of the two constants alone would move that edge away from y 0.
    out.camera->orthographicSize = CAMERA_SIZE;
    out.pan = camera->AddComponent<CameraFollowsPlayer>();
    camera->AddComponent<CameraShaker>();

    GameObject* canvasObject = scene.CreateObject("ScreenCanvas");
    out.screenCanvas = canvasObject->AddComponent<Canvas>();
    GameOverBorderFlash::Create(scene, &canvasObject->transform);

    Scenery scenery = BuildScenery(scene, out.camera);
    out.background = scenery.background;
    if (out.background) out.pan->SetBackground(&out.background->transform);
    out.powerUps = PowerUpColumn::Build(scene, &camera->transform);

    out.playField = scene.CreateObject("PlayField");
    out.tiles = scene.CreateObject("Tiles", &out.playField->transform);
    out.tiles->tag = Tags::TILES;

    auto* spgm = scene.CreateObject("SinglePlayerGameManager")->AddComponent<SinglePlayerGameManager>();
    GameObject* challengeObject = scene.CreateObject("ChallengeGameManager");
    // Switched off before the component is added, so the challenge mode does not wake here, while
    // the single-player mode above is added to an active object.
    challengeObject->SetActive(false);
    auto* cgm = challengeObject->AddComponent<ChallengeGameManager>();

    out.gameController = scene.CreateObject("GameController");
    out.gameController->tag = Tags::GAME_CONTROLLER;
    // On an active object the controller would wake as soon as it was added, before the game
    // modes, the play field and the power-up column were assigned. The pool is added ahead of the
    // controller, and the caller's own components after both.
    out.gameController->SetActive(false);
    out.cache = out.gameController->AddComponent<Cache>();
    out.controller = out.gameController->AddComponent<Controller>();
    out.controller->spgm = spgm;
    out.controller->cgm = cgm;
    out.controller->toBeCached = out.playField;
    out.controller->isDemoMode = options.isDemoMode;
    out.controller->collectibleUIController = out.powerUps;
    if (options.addToCentral) options.addToCentral(*out.gameController);
    // Without the interface there is no loading screen, whatever the option says. The starter is
    // then added, so that the first run still gets set up.
    const bool loadingScreen = options.withUi && options.withLoadingScreen;
    if (options.startFirstGame && !loadingScreen) out.gameController->AddComponent<FirstGameStarter>();
    out.gameController->SetActive(true);
    // The two coin kinds the pickup knows beyond the pool's own tags.
    for (const char* coin : {Tags::SILVER_COIN, Tags::BRONZE_COIN})
        if (scene.HasTemplate(coin)) out.cache->AddOriginal(coin, scene.Instantiate(coin));
    // The object is active by now, so the audio component wakes at once. The controller has
    // already woken without it and gets its pointer only here.
    if (options.withAudio) {
        out.audio = AddAudioController(*out.gameController, options.sounds);
        out.controller->ac = out.audio;
    }
    out.gameController->AddComponent<SocialGaming>();

    GameObject* table = scene.CreateObject("TileAdaptor");
    table->SetActive(false);
    out.tileAdaptor = table->AddComponent<TileAdaptor>();
    // Walks the adaptors by number, so the enum has to run from 0 to ADAPTOR_COUNT - 1 without
    // gaps, and each name needs a registered template.
    for (int a = 0; a < ADAPTOR_COUNT; ++a) {
        auto kind = static_cast<Adaptor>(a);
        out.tileAdaptor->Template(kind) = scene.Instantiate(AdaptorName(kind));
    }
    table->SetActive(true);
    if (options.withUi) out.ui = UiScene::Build(scene, loadingScreen);
    return out;
}
