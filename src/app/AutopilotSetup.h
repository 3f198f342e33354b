#pragma once
// Wires the autopilot into the program for --autopilot: it feeds the input before every frame and the
// report gains "autopilot" with its runs, deaths, continues and best distance.
#include <memory>

struct AppContext;
class TileLibrary;

namespace AutopilotSetup {
void Install(AppContext& context, const std::shared_ptr<const TileLibrary>& library);
}
