#pragma once
// The three counters of one tracked kind: over all time, in the current run, in the current mission period.
#include <string>

class JsonValue;

struct TrackItem {
    static constexpr const char* TOTAL = "T";
    static constexpr const char* LAST_GAME = "LG";
    static constexpr const char* LAST_PERIOD = "LP";

    int Total = 0;
    int LastGame = 0;
    int LastPeriod = 0;

    // {"T":"812","LG":"0","LP":"40"}
    std::string ToJson() const;
    // Each counter from its member read as an integer; a member that is absent or not a number gives 0.
    void FromJson(const JsonValue& node);
};
