/*
 * Turns the seven edge connections into names and back, and into the place and width at which a
 * path crosses an edge. Both name directions read the same table, so a name given out by one is
 * understood by the other.
 */
#include "track/PathConnection.h"

#include <array>

namespace {
// Indexed by the enum's value, so the order must follow the enumerators: THIN is 5, and "THIN"
// stands at index 5.
constexpr std::array<const char*, PATH_CONNECTION_COUNT> NAMES = {"LEFT",      "CENTER", "RIGHT",     "THICK",
                                                                  "THIN_LEFT", "THIN",   "THIN_RIGHT"};
}

const char* PathConnectionName(PathConnection connection) {
    auto i = static_cast<size_t>(connection);
    return i < NAMES.size() ? NAMES[i] : "CENTER";
}

std::optional<PathConnection> ParsePathConnection(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (name == NAMES[i]) return static_cast<PathConnection>(i);
    return std::nullopt;
}

PathCrossing CrossingOf(PathConnection connection) {
    using G = TrackGeometry;
    switch (connection) {
        case PathConnection::LEFT:
            return {G::LANE_LEFT, G::WIDTH_NORMAL};
        case PathConnection::RIGHT:
            return {G::LANE_RIGHT, G::WIDTH_NORMAL};
        case PathConnection::THICK:
            return {G::LANE_CENTER, G::WIDTH_THICK};
        case PathConnection::THIN_LEFT:
            return {G::LANE_LEFT, G::WIDTH_THIN};
        case PathConnection::THIN:
            return {G::LANE_CENTER, G::WIDTH_THIN};
        case PathConnection::THIN_RIGHT:
            return {G::LANE_RIGHT, G::WIDTH_THIN};
        // CENTER ends here, and so does a value outside the enum.
        default:
            return {G::LANE_CENTER, G::WIDTH_NORMAL};
    }
}
