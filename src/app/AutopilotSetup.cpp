/*
 * Creates one Autopilot and hooks it into the context twice: as the callback before each frame and
 * as a provider of report figures.
 */
#include "app/AutopilotSetup.h"

#include <string>

#include "app/AppContext.h"
#include "app/TrackReport.h"
#include "player/Autopilot.h"

void AutopilotSetup::Install(AppContext& context, const std::shared_ptr<const TileLibrary>& library) {
    // Both lambdas share ownership, which keeps the pilot alive after Install returns. Without
    // --seed it plays with seed 1.
    auto pilot = std::make_shared<Autopilot>(library, context.options.seed.value_or(1));
    context.beforeFrame = [pilot] { pilot->Feed(); };
    // The counts are read when the provider runs; a negative first crash distance is written as
    // null.
    context.report.AddProvider([pilot](Report& r) {
        r.SetJson("autopilot",
                  "{\"runs\":" + std::to_string(pilot->runs()) +
                      ",\"deaths\":" + std::to_string(pilot->deaths()) + ",\"continues\":" +
                      std::to_string(pilot->continues()) + ",\"waits\":" + std::to_string(pilot->waits()) +
                      ",\"bestDistance\":" + TrackReport::Number(pilot->bestDistance()) + ",\"firstCrash\":" +
                      (pilot->firstCrashDistance() < 0 ? std::string("null")
                                                       : TrackReport::Number(pilot->firstCrashDistance())) +
                      "}");
    });
}
