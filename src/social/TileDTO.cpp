#include "social/TileDTO.h"

#include "engine/Json.h"

TileDTO::TileDTO(std::string type, int collInd, std::optional<std::string> collType, bool hasCoins)
    : Type(std::move(type)), CollInd(collInd), CollType(std::move(collType)), HasCoins(hasCoins) {
    if (CollType && CollType->empty()) CollType.reset();
}

TileDTO::TileDTO(const JsonValue& node) {
    Type = node[TYPE].Text();
    if (node.Has(COL_IND)) {
        CollInd = node[COL_IND].AsInt().value_or(0);
        // The reader drops empty texts, so a present scalar is never empty.
        const JsonValue& collType = node[COL_TYPE];
        if (collType.IsScalar()) CollType = collType.Text();
    }
    if (node.Has(HAS_COINS)) HasCoins = node[HAS_COINS].AsBool().value_or(false);
}

std::string TileDTO::ToJSON() const {
    std::string sb;
    AppendJSON(sb);
    return sb;
}

void TileDTO::AppendJSON(std::string& sb) const {
    // Tags never need escaping; escaping anyway keeps a stray quote from breaking the record.
    sb += "{\"";
    sb += TYPE;
    sb += "\":\"";
    sb += JsonEscape(Type);
    sb += '"';
    if (CollType) {
        sb += ",\"";
        sb += COL_IND;
        sb += "\":";
        sb += std::to_string(CollInd);
        sb += ",\"";
        sb += COL_TYPE;
        sb += "\":\"";
        sb += JsonEscape(*CollType);
        sb += '"';
    }
    if (HasCoins) {
        sb += ",\"";
        sb += HAS_COINS;
        sb += "\":true";
    }
    sb += '}';
}
