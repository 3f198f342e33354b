/*
 * Writes the three counters as quoted decimal numbers in a small JSON object and reads them back,
 * held between 0 and INT_MAX.
 */
#include "progression/TrackItem.h"

#include "engine/Json.h"
#include "engine/StoredInt.h"

// The keys are fixed letters and the values plain numbers, so nothing needs escaping.
std::string TrackItem::ToJson() const {
    return std::string("{\"") + TOTAL + "\":\"" + std::to_string(Total) + "\",\"" + LAST_GAME + "\":\"" +
           std::to_string(LastGame) + "\",\"" + LAST_PERIOD + "\":\"" + std::to_string(LastPeriod) + "\"}";
}

void TrackItem::FromJson(const JsonValue& node) {
    // Counters only grow from 0: a negative stored one is damage.
    Total = StoredInt::Clamp(node.Get(TOTAL).AsInt().value_or(0), 0, INT_MAX, "tracking counter");
    LastGame = StoredInt::Clamp(node.Get(LAST_GAME).AsInt().value_or(0), 0, INT_MAX, "tracking counter");
    LastPeriod = StoredInt::Clamp(node.Get(LAST_PERIOD).AsInt().value_or(0), 0, INT_MAX, "tracking counter");
}
