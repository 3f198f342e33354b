#pragma once
// Records a tile's hazards along its line over time: steps the tile's scene frame by frame and marks, in a
// HarmGrid, every cell of the line's centre (tile base to top) that a hazard's solid texel covers. The
// passability check builds its grids with it; each grid is one possible future of the tile.
#include <functional>

#include "engine/Math.h"
#include "hazards/SafePassage.h"

class GameObject;
class Scene;
struct TileLayout;

struct LineSampler {
    const TileLayout* layout = nullptr;
    float cellLength = 1.0f / 24;
    float dt = 1.0f / 60;

    int Cells() const;
    // The world point of a cell's centre on `tile`'s line.
    Vector3 PointOf(const GameObject& tile, int cell) const;
    // Steps `scene` `steps` times (frame 0 is the state before the first step) and samples the detectors
    // under `probeRoot` (the tile, or one hazard of it) on `tile`'s line. `beforeStep` runs before every
    // step.
    HarmGrid Sample(Scene& scene, const GameObject& tile, const GameObject& probeRoot, int steps,
                    const std::function<void(int step)>& beforeStep = {}) const;
    // True when no solid texel of `probe` covers the line's centre between heights `fromY` and `toY` of the
    // tile (tile units) right now: a live look ahead for a player that decides each frame whether to go on.
    bool ClearNow(const GameObject& tile, const class HazardProbe& probe, float fromY, float toY) const;
    // The first cell whose centre lies inside the predicate (a trigger area), or -1.
    int FirstCellWhere(const GameObject& tile, const std::function<bool(Vector3)>& inside) const;
};
