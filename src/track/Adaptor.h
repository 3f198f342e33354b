#pragma once
// The 26 path adaptor kinds. Each name is also the pool tag of its template.
#include <cstdint>
#include <optional>
#include <string_view>

#include "track/PathConnection.h"

enum class Adaptor : std::uint8_t {
    THIN_TO_RIGHT = 0,
    THIN_TO_THIN_RIGHT = 1,
    CENTER_TO_THIN_RIGHT = 2,
    CENTER_TO_RIGHT = 3,
    THIN_TO_THICK = 4,
    THIN_TO_CENTER = 5,
    CENTER_TO_THICK = 6,
    THIN_TO_LEFT = 7,
    THIN_TO_THIN_LEFT = 8,
    CENTER_TO_THIN_LEFT = 9,
    CENTER_TO_LEFT = 10,
    THICK_TO_THIN = 11,
    CENTER_TO_THIN = 12,
    THICK_TO_CENTER = 13,
    LEFT_TO_THIN = 14,
    THIN_LEFT_TO_THIN = 15,
    THIN_LEFT_TO_CENTER = 16,
    LEFT_TO_CENTER = 17,
    RIGHT_TO_THIN = 18,
    THIN_RIGHT_TO_THIN = 19,
    THIN_RIGHT_TO_CENTER = 20,
    RIGHT_TO_CENTER = 21,
    RIGHT_TO_THIN_RIGHT = 22,
    THIN_RIGHT_TO_RIGHT = 23,
    LEFT_TO_THIN_LEFT = 24,
    THIN_LEFT_TO_LEFT = 25,
};

inline constexpr int ADAPTOR_COUNT = 26;

const char* AdaptorName(Adaptor adaptor);
std::optional<Adaptor> ParseAdaptor(std::string_view name);

// The connections an adaptor joins, as its name states.
struct AdaptorEnds {
    PathConnection from;
    PathConnection to;
};
AdaptorEnds EndsOf(Adaptor adaptor);
