/*
 * Builds a path's centre line from its two edge connections and inner nodes, and samples it at
 * given heights. Slots and coins store heights only; their x comes from At, so they lie on the
 * same curve as the path.
 */
#include "track/TileLayout.h"

#include <algorithm>

float TileLayout::Height() const {
    float h = 0;
    for (float s : segments) h += s;
    return h;
}

// Gives 0.6 for a normal path, 0.95 for a thick one and 0.375 for a thin one.
float TileLayout::LeadOf(PathConnection connection) { return CrossingOf(connection).width * 0.5f + 0.15f; }

std::vector<PathNode> TileLayout::FullPath() const {
    const float h = Height();
    const PathCrossing bottom = CrossingOf(start), top = CrossingOf(end);
    const float low = LeadOf(start), high = h - LeadOf(end);
    std::vector<PathNode> path;
    path.reserve(nodes.size() + 4);
    path.push_back({0, bottom.x, bottom.width});
    path.push_back({low, bottom.x, bottom.width});
    for (const PathNode& n : nodes)
        if (n.y > low && n.y < high) path.push_back(n);
    path.push_back({high, top.x, top.width});
    path.push_back({h, top.x, top.width});
    return path;
}

PathNode TileLayout::At(float y) const { return At(FullPath(), y); }

// `path` must not be empty. Heights beyond either end take that end's x and width.
PathNode TileLayout::At(const std::vector<PathNode>& path, float y) {
    if (y <= path.front().y) return {y, path.front().x, path.front().width};
    for (size_t i = 1; i < path.size(); ++i) {
        const PathNode& a = path[i - 1];
        const PathNode& b = path[i];
        if (y > b.y) continue;
        const float t = b.y > a.y ? (y - a.y) / (b.y - a.y) : 1.0f;
        // A quarter of the way up, t = 0.25 gives s = 0.0625 * 2.5 = 0.15625; between x 0 and 1.6
        // that is x = 0.25, not the 0.4 of a straight line.
        const float s = t * t * (3 - 2 * t);
        return {y, a.x + (b.x - a.x) * s, a.width + (b.width - a.width) * s};
    }
    return {y, path.back().x, path.back().width};
}

std::vector<Vector2> TileLayout::SlotPositions() const {
    std::vector<Vector2> out;
    for (float y : slots) out.push_back({At(y).x, y});
    return out;
}

std::vector<Vector2> TileLayout::CoinPositions() const {
    std::vector<Vector2> out;
    for (float y : coins) out.push_back({At(y).x, y});
    return out;
}
