/*
 * Writes the hazard markers below a tile as a JSON array.
 */
#include "hazards/HazardReport.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "hazards/HazardMarker.h"

namespace {
std::string Number(float value) {
    // JSON has no infinity or NaN, so such a coordinate is written as 0 to keep the text
    // parseable.
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string HazardReport::Json(const GameObject& tile) {
    std::string out = "[";
    for (const HazardMarker* m : tile.GetComponentsInChildren<HazardMarker>()) {
        // The opening bracket alone has size 1, so no comma precedes the first entry.
        if (out.size() > 1) out += ",";
        const Vector3 p = m->Position();
        out +=
            "{\"kind\":\"" + JsonEscape(m->kind) + "\",\"x\":" + Number(p.x) + ",\"y\":" + Number(p.y) + "}";
    }
    return out + "]";
}
