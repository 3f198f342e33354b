#pragma once
// A tile or path adaptor as described in the content: its "PATH" segments, its connections, the centre line
// of its path with the path's width along it, and where on the path its collectible and coin slots sit.
// Tile coordinates: x across the track (lanes at -1.6, 0, 1.6), y up from the tile's lower edge.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "track/PathConnection.h"

// A point of the path's centre line and the path's full width there.
struct PathNode {
    float y = 0;
    float x = 0;
    float width = 0;
};

struct TileLayout {
    std::string tag;  // "TILE_0" ... or the adaptor's name
    bool isAdaptor = false;
    PathConnection start = PathConnection::CENTER;
    PathConnection end = PathConnection::CENTER;
    std::vector<float> segments;  // heights of the "PATH" children, bottom first
    // Nodes strictly inside the tile, y rising; the edge nodes follow from the connections.
    std::vector<PathNode> nodes;
    std::vector<float> slots;  // heights of the single-item slots
    std::vector<float> coins;  // heights of the coin slots

    float Height() const;
    // Every node, the edge nodes included: the path leaves the lower edge where `start` says and reaches
    // the upper edge where `end` says, running straight up for LeadOf() beyond each edge. Nodes inside
    // those straight stretches are left out.
    std::vector<PathNode> FullPath() const;
    // The straight stretch at an edge: a little more than the half width, so that nothing of the line's
    // bends reaches the edge and the edge row is exactly the connection's, the same in every piece.
    static float LeadOf(PathConnection connection);
    // The path at height y: between two nodes x and width ease in and out (smoothstep), so the path is
    // upright at every node, the two edges included, and tiles join without a kink.
    PathNode At(float y) const;
    // The same over a full path (FullPath()), for callers that sample many heights.
    static PathNode At(const std::vector<PathNode>& path, float y);
    // The slot positions on the path's centre line.
    std::vector<Vector2> SlotPositions() const;
    std::vector<Vector2> CoinPositions() const;
};
