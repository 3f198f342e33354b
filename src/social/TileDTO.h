#pragma once
// One entry of a challenge record: a regular tile the player entered, with the special collectible and the
// coins it carried, so that a friend's replay can rebuild the same tile.
#include <optional>
#include <string>

class JsonValue;

class TileDTO {
  public:
    static constexpr const char* TYPE = "T";
    static constexpr const char* COL_IND = "CI";
    static constexpr const char* COL_TYPE = "CT";
    static constexpr const char* HAS_COINS = "HC";

    // An empty collType counts as none: an empty tag names no collectible.
    TileDTO(std::string type, int collInd, std::optional<std::string> collType, bool hasCoins);
    // Reads one parsed tile entry. Anything that is not an object, and every absent or mistyped member,
    // reads as its zero value; this never fails.
    explicit TileDTO(const JsonValue& node);

    // The tile's text, e.g. {"T":"TILE_4","CI":1,"CT":"SHIELD","HC":true}: CI and CT only with a
    // collectible tag, HC only when true.
    std::string ToJSON() const;
    void AppendJSON(std::string& sb) const;

    std::string Type;                     // tag of the tile kind ("TILE_0" ... "TILE_26")
    int CollInd = 0;                      // special slot of the collectible; meaningful only with CollType
    std::optional<std::string> CollType;  // tag of the special collectible; none for no item or a letter
    bool HasCoins = false;                // the coin slots were filled
};
