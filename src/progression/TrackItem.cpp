#include "progression/TrackItem.h"

#include "engine/Json.h"

std::string TrackItem::ToJson() const {
    return std::string("{\"") + TOTAL + "\":\"" + std::to_string(Total) + "\",\"" + LAST_GAME + "\":\"" +
           std::to_string(LastGame) + "\",\"" + LAST_PERIOD + "\":\"" + std::to_string(LastPeriod) + "\"}";
}

void TrackItem::FromJson(const JsonValue& node) {
    Total = node.Get(TOTAL).AsInt().value_or(0);
    LastGame = node.Get(LAST_GAME).AsInt().value_or(0);
    LastPeriod = node.Get(LAST_PERIOD).AsInt().value_or(0);
}
