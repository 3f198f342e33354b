#pragma once
// How a tile's path meets its lower or upper edge: a normal path on the left, in the centre or on the
// right, a thick path, or a thin path on the left, in the centre or on the right.
#include <cstdint>
#include <optional>
#include <string_view>

enum class PathConnection : std::uint8_t {
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2,
    THICK = 3,
    THIN_LEFT = 4,
    THIN = 5,
    THIN_RIGHT = 6,
};

inline constexpr int PATH_CONNECTION_COUNT = 7;

// "LEFT" ... "THIN_RIGHT"; "CENTER" for a value outside the seven.
const char* PathConnectionName(PathConnection connection);
std::optional<PathConnection> ParsePathConnection(std::string_view name);

// Where the path crosses an edge with that connection, in tile units: the centre line's x and the width.
struct PathCrossing {
    float x = 0;
    float width = 0;
};
PathCrossing CrossingOf(PathConnection connection);

// The track's lanes and line widths.
struct TrackGeometry {
    static constexpr float LANE_LEFT = -1.6f;
    static constexpr float LANE_CENTER = 0.0f;
    static constexpr float LANE_RIGHT = 1.6f;
    static constexpr float WIDTH_NORMAL = 0.9f;
    static constexpr float WIDTH_THICK = 1.6f;
    static constexpr float WIDTH_THIN = 0.45f;
    static constexpr float SEGMENT_HEIGHT = 5.12f;  // a "PATH" segment's default height
};
