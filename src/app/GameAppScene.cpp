#include "app/GameAppScene.h"

#include <memory>

#include "core/Controller.h"
#include "core/GameScene.h"
#include "core/TrackReport.h"
#include "engine/Debug.h"
#include "player/ColorPerPixelDetection.h"
#include "player/PlayerTemplate.h"
#include "track/TileLibrary.h"

void BuildGameAppScene(Scene& scene, AppContext& context) {
    std::optional<TileContent> content = TileContent::Load();
    if (!content) Debug::LogError("The track content is missing; the run has no tiles");
    auto library = std::make_shared<TileLibrary>(content ? std::move(*content) : TileContent{});
    library->decorateLine = [](GameObject& line) { line.AddComponent<ColorPerPixelDetection>(); };
    PlayerTemplate::Register(scene);
    GameSceneObjects objects = GameScene::Build(scene, library);
    Controller* controller = objects.controller;
    context.report.AddProvider([controller](Report& r) {
        r.Set("state", UpdateStateName(controller->currentState));
        r.SetJson("distance", TrackReport::Number(controller->GetDistance()));
        r.SetJson("speedFactor", TrackReport::Number(controller->GetSpeedFactor()));
        r.SetJson("strip", TrackReport::StripJson(*controller));
    });
}
