#pragma once
// The run report's view of a tile's hazards: a JSON list of {"kind", "x", "y"} with the world position of
// every mover, clue dot group, monster, trigger area and obstacle the tile carries now.
#include <string>

class GameObject;

struct HazardReport {
    static std::string Json(const GameObject& tile);
};
