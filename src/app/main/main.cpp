// The holdline program: parses the command line and runs the frame loop with the scene builder.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/GameAppScene.h"
#include "engine/MainGuard.h"

namespace {

int Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    OptionsResult parsed = ParseAppOptions(args);
    if (!parsed.ok()) {
        std::cerr << "holdline: " << parsed.error << "\n" << AppUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << AppUsage();
        return 0;
    }
    // The one place that chooses what the program shows.
    const SceneBuilder builder =
        parsed.options.demo ? SceneBuilder(BuildDemoScene) : SceneBuilder(BuildGameAppScene);
    return RunApp(parsed.options, builder);
}

}  // namespace

int main(int argc, char** argv) {
    return MainGuard::Run(
        "holdline", [&] { return Main(argc, argv); }, std::cerr);
}
