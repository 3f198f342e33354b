#pragma once
// The friend-challenge record of one run: who played it, at which level, score, distance, gems spent on
// continues, when it ended, its id, and the tiles in the order they were entered. Written as a compact
// text that an invite link carries, and read back from such a text on the receiving side.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "social/TileDTO.h"

class JsonValue;

class SocialCache {
  public:
    static constexpr const char* USER_NAME = "UN";
    static constexpr const char* USER_ID = "UID";
    static constexpr const char* TILES = "T";
    static constexpr const char* LEVEL = "L";
    static constexpr const char* SCORE = "S";
    static constexpr const char* USED_GEMS = "UG";
    static constexpr const char* DISTANCE = "D";
    static constexpr const char* GAME_ID = "GID";
    static constexpr const char* TIME = "TIME";
    static constexpr const char* GOOD_GAME = "GG";

    // A received text is outside input. The top speed is 2 x 2.5 x 1.5 (haste) = 7.5 units a second and a
    // tile is at least 5.12 units, so an hour of play enters at most about 5,300 tiles (about 3,500
    // without haste). MAX_TILES allows 1.5 hours at the top speed with haste throughout; a record keeps
    // no tiles past it. MAX_TEXT_LENGTH holds MAX_TILES of the longest entries (about 50 characters,
    // {"T":"TILE_26","CI":1,"CT":"SCORE_X2","HC":true},) plus the game data, and keeps a hostile text's
    // reading time and memory small.
    static constexpr int MAX_TILES = 8000;
    static constexpr std::size_t MAX_TEXT_LENGTH = 512 * 1024;
    // A record has 10 members and a tile entry at most 4; a tile entry is at most 5 values (the object
    // and its members). These keep a hostile text from stalling or bloating the JSON reader.
    static constexpr std::size_t MAX_MEMBERS_PER_OBJECT = 32;
    static constexpr std::size_t MAX_VALUES = 6 * MAX_TILES + 64;

    // A new, empty record of a run at that internal level, with room for MAX_TILES entries.
    explicit SocialCache(int gameLevel);

    // Reads a record text. Null (and an error line in the log) when the reader rejects the text, "TIME" is
    // absent or not a valid 64-bit date, or the text exceeds one of the bounds above (length, members of
    // one object, values, tiles). Never throws.
    static std::unique_ptr<SocialCache> FromJSON(std::string_view json) noexcept;

    int Count() const { return static_cast<int>(tiles.size()); }
    // The i-th entry in play order; i must lie in 0 .. Count() - 1 (std::out_of_range otherwise).
    const TileDTO& Item(int i) const;
    // Appends an entry; once MAX_TILES are held, further entries are not kept.
    void AddTileDTO(TileDTO tdto);
    void GemsUsed(int amount) { UsedGems += amount; }

    std::string ToJSON() const;
    void AddGameDataJSON(std::string& sb) const;
    void AddTilesJSON(std::string& sb) const;
    // Appends one entry per element of a parsed tile array, in order; anything but an array adds none.
    void ParseTiles(const JsonValue& array);

    // None is written as an empty text; reading an empty or absent user name gives none, an empty or
    // absent user id or game id the empty text.
    std::optional<std::string> UserName;
    std::optional<std::string> UserId;
    int GameLevel = 0;  // internal level (the level shown to players + 5)
    int Score = 0;
    int UsedGems = 0;
    float Distance = 0.0f;
    DateTime gameFinishedTime;  // when the record was closed; local time in records closed here
    std::optional<std::string> GameId;
    bool IsGoodChallengeGame = false;  // only ever true when a received text says so

  private:
    std::vector<TileDTO> tiles;
};

// The decimal text a record uses for a float: at most 7 significant digits, a point whatever the locale,
// exponent form "1E-05" / "1.234568E+07" outside 1e-5 .. 1e7, "0" for a value that is not finite.
std::string RecordFloatText(float value);
