#pragma once
// A small scene of the engine's pieces, shown until the game's own scene builder takes over: a rotated and a
// mirrored sprite, German text, a sprite mask, filled images, particles, an animation, a button that plays a
// sound, an input field and looping music.
#include "app/AppContext.h"

void BuildDemoScene(Scene& scene, AppContext& context);
