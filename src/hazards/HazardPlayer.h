#pragma once
// What the hazards need to know of the run: where the registered player is, and whether the developer
// keys are on (the keyboard shortcuts that set the monsters' attack triggers by hand).
#include <optional>

#include "engine/Math.h"

struct HazardPlayer {
    // The world position of the player registered with the run controller; none without one.
    static std::optional<Vector3> Position();
    static bool DeveloperKeys();
};
