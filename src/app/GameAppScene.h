#pragma once
// The game scene as the program shows it: the track content turned into templates, the real player, the
// game scene built from them, and the run's figures added to the report (state, distance, speed factor,
// strip, player, score, wallet, running power-ups and missions).
#include "app/AppContext.h"

void BuildGameAppScene(Scene& scene, AppContext& context);
