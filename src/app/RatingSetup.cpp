/*
 * Starts the rating prompt's part of the program and reports its state. The launch is counted
 * whether or not there is an interface, while the manager and its dialog are built only if the
 * scene has a canvas.
 */
#include "app/RatingSetup.h"

#include <string>

#include "app/AppContext.h"
#include "app/GameScene.h"
#include "app/Report.h"
#include "engine/Canvas.h"
#include "rating/RatingManager.h"
#include "rating/RatingScene.h"
#include "rating/RatingScheduler.h"

void AddRating(Scene& scene, AppContext& context, const GameSceneObjects& objects) {
    RatingScene::StartOfProgram();
    if (objects.ui.canvas) RatingScene::Build(scene, objects.ui.canvas->transform());
    // The manager is looked up anew for each report. Without one the prompt counts as not visible,
    // and the other figures do not depend on it. A last show time of 0 is written as null.
    context.report.AddProvider([](Report& r) {
        const RatingManager* manager = RatingManager::rm;
        const std::int64_t lastShow = RatingScheduler::LastShowTime();
        r.SetJson("rating", std::string("{\"visible\":") +
                                (manager && manager->IsPromptOpen() ? "true" : "false") +
                                ",\"events\":" + std::to_string(RatingScheduler::CustomEventCount()) +
                                ",\"launches\":" + std::to_string(RatingScheduler::GameLaunchedCount()) +
                                ",\"silenced\":" + (RatingManager::IsSilenced() ? "true" : "false") +
                                ",\"lastShowTime\":" + (lastShow ? std::to_string(lastShow) : "null") + "}");
    });
}
