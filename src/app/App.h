#pragma once
// The frame loop of the holdline program: starts the SDL platform (windowed or headless), sets the data
// folder, language, seed and fixed step from the command line, builds the scene, then per frame takes the
// events, applies the input script, steps the scene, draws and paces to the target frame rate. Headless
// runs draw only the frame a screenshot is taken of, so they run as fast as the game logic allows, and
// their frames last 1/60 s of game time unless --fixed-dt says otherwise.
#include "app/AppContext.h"

// The exit status: 0 after a normal end, 1 when the platform or an output file failed, 2 for a bad
// input script (the message goes to stderr).
int RunApp(const AppOptions& options, const SceneBuilder& build);
