#pragma once
// What a scene builder gets from the app: the command line and the run's report. The app calls exactly one
// builder (chosen in main) to fill the scene before the first frame.
#include <functional>

#include "app/AppOptions.h"
#include "app/Report.h"

class Scene;

struct AppContext {
    AppOptions options;
    Report report;
    // Called before every frame, after the input script: what feeds the input besides the script.
    std::function<void()> beforeFrame;
};

using SceneBuilder = std::function<void(Scene&, AppContext&)>;
