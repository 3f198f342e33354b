/*
 * Samples the tile's centre line as evenly spaced cells and tests them against hazard pictures,
 * either over many scene steps or for this moment. Sample really advances the scene, so the
 * hazards stay in their last state afterwards.
 */
#include "hazards/LineSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "hazards/HazardProbe.h"
#include "track/TileLayout.h"

// With a height of 2.2 and cells of 0.5 this gives 5 + 1 = 6; PointOf pulls the last one back from
// 2.5 to 2.2.
int LineSampler::Cells() const {
    return layout ? static_cast<int>(std::ceil(layout->Height() / cellLength)) + 1 : 0;
}

Vector3 LineSampler::PointOf(const GameObject& tile, int cell) const {
    const float y = std::min(layout->Height(), static_cast<float>(cell) * cellLength);
    return tile.transform.TransformPoint({layout->At(y).x, y, 0});
}

HarmGrid LineSampler::Sample(Scene& scene, const GameObject& tile, const GameObject& probeRoot, int steps,
                             const std::function<void(int step)>& beforeStep) const {
    const int cells = Cells();
    HarmGrid grid(steps, cells);
    std::vector<Vector3> points;
    // The points are worked out once, so the tile itself must stay in place while the scene steps.
    for (int c = 0; c < cells; ++c) points.push_back(PointOf(tile, c));
    const HazardProbe probe(probeRoot);
    // Cells rise with y, so each part is tested only on the cells within its rectangle's height.
    const float baseY = tile.transform.position().y;
    for (int s = 0; s < steps; ++s) {
        // Frame 0 records the state as found, so only steps - 1 scene steps are run.
        if (s > 0) {
            if (beforeStep) beforeStep(s);
            scene.Step(dt);
        }
        for (const HazardProbe::Part& part : probe.parts()) {
            if (!HazardProbe::IsLive(part)) continue;
            const HazardProbe::Box box = HazardProbe::Bounds(part);
            // One spare cell at each end absorbs rounding at the box edges.
            const int from = std::max(0, static_cast<int>(std::floor((box.minY - baseY) / cellLength)) - 1);
            const int to =
                std::min(cells - 1, static_cast<int>(std::ceil((box.maxY - baseY) / cellLength)) + 1);
            for (int c = from; c <= to; ++c) {
                const Vector3 p = points[static_cast<size_t>(c)];
                // The cheap tests come first: cells beside the box or already marked need no texel
                // lookup.
                if (p.x < box.minX || p.x > box.maxX || grid.Get(s, c)) continue;
                if (HazardProbe::IsHarmful(part, p)) grid.Set(s, c);
            }
        }
    }
    return grid;
}

// Rounds the range outwards to whole cells and clips it to the tile. A range wholly outside the
// tile tests nothing and counts as clear.
bool LineSampler::ClearNow(const GameObject& tile, const HazardProbe& probe, float fromY, float toY) const {
    const int from = std::max(0, static_cast<int>(std::floor(fromY / cellLength)));
    const int to = std::min(Cells() - 1, static_cast<int>(std::ceil(toY / cellLength)));
    for (int c = from; c <= to; ++c)
        if (probe.IsHarmful(PointOf(tile, c))) return false;
    return true;
}

int LineSampler::FirstCellWhere(const GameObject& tile, const std::function<bool(Vector3)>& inside) const {
    for (int c = 0; c < Cells(); ++c)
        if (inside(PointOf(tile, c))) return c;
    return -1;
}
