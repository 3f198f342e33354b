/*
 * Turns a run's record into compact JSON and back. Reading goes from the cheapest test to the
 * dearest: length, shape, parsing, then the date and the number of tiles; only a text that passes
 * them all becomes a record. Writing joins the game data and the tile array, each appended to one
 * shared string. Tiles from play and from a text both enter through AddTileDTO, which keeps the
 * upper bound.
 */
#include "social/SocialCache.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "social/RecordShape.h"

namespace {

std::unique_ptr<SocialCache> Rejected(std::string_view reason) {
    Debug::LogError("Challenge record not read: " + std::string(reason));
    return nullptr;
}

// An object or array in the place of a name or id counts as absent instead of being turned into
// text.
std::optional<std::string> ScalarText(const JsonValue& value) {
    if (!value.IsScalar()) return std::nullopt;
    return value.Text();
}

// The key is written as it is, so it must need no escaping; the text is escaped.
void AppendTextMember(std::string& sb, const char* key, const std::optional<std::string>& text) {
    sb += '"';
    sb += key;
    sb += "\":\"";
    if (text) sb += JsonEscape(*text);
    sb += '"';
}

// The value goes in without quotes or escaping, so it must already be valid JSON, such as a number
// or true.
void AppendRawMember(std::string& sb, const char* key, std::string_view value) {
    sb += '"';
    sb += key;
    sb += "\":";
    sb += value;
}

}  // namespace

std::string RecordFloatText(float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return "0";
    // to_chars ignores the locale; general format with precision 7 is printf's %.7g.
    char buffer[32];
    // The longest result, such as "-1.234567e-38", has 13 characters, so the buffer has room to
    // spare. As an example, 1234.5678 becomes "1234.568".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::general, 7);
    if (error != std::errc()) return "0";
    // to_chars writes no terminating zero, so the text is built from the range.
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

SocialCache::SocialCache(int gameLevel) : GameLevel(gameLevel) {
    // Room for every tile a record keeps, taken before the run: entering a tile then never reallocates
    // in the middle of play. Pages the list never reaches are not touched, so they take no memory.
    tiles.reserve(static_cast<std::size_t>(MAX_TILES));
}

std::unique_ptr<SocialCache> SocialCache::FromJSON(std::string_view json) noexcept {
    try {
        if (json.size() > MAX_TEXT_LENGTH)
            return Rejected("text of " + std::to_string(json.size()) + " characters, more than " +
                            std::to_string(MAX_TEXT_LENGTH));
        // Has to run before Json::Parse, whose time and memory it bounds.
        if (std::optional<std::string> excess =
                RecordShape::Exceeds(json, {MAX_MEMBERS_PER_OBJECT, MAX_VALUES}))
            return Rejected(*excess);
        JsonParseResult parsed = Json::Parse(json);
        if (!parsed) return Rejected(parsed.error);
        const JsonValue& root = parsed.value;

        // The date is the one member that must be valid; the others fall back to 0, false or an
        // empty value below.
        const std::optional<DateTime> time = DateTime::FromBinaryText(root[TIME].Text());
        if (!time) return Rejected("no valid \"TIME\"");
        const JsonValue& tileArray = root[TILES];
        // Refuses the whole text; without this test AddTileDTO would silently cut the run short at
        // MAX_TILES.
        if (tileArray.IsArray() && tileArray.Size() > static_cast<std::size_t>(MAX_TILES))
            return Rejected(std::to_string(tileArray.Size()) + " tiles, more than " +
                            std::to_string(MAX_TILES));

        // The level 0 only fills the constructor's parameter and is replaced by the one read
        // below.
        auto record = std::make_unique<SocialCache>(0);
        record->UserName = ScalarText(root[USER_NAME]);
        record->UserId = ScalarText(root[USER_ID]).value_or("");
        record->GameLevel = root[LEVEL].AsInt().value_or(0);
        record->Score = root[SCORE].AsInt().value_or(0);
        record->UsedGems = root[USED_GEMS].AsInt().value_or(0);
        record->Distance = root[DISTANCE].AsFloat().value_or(0.0f);
        record->GameId = ScalarText(root[GAME_ID]).value_or("");
        record->gameFinishedTime = *time;
        record->IsGoodChallengeGame = root[GOOD_GAME].AsBool().value_or(false);
        record->ParseTiles(tileArray);
        return record;
    } catch (const std::exception& e) {
        // Only an allocation failure can get here; the bounds above keep it unlikely.
        Debug::LogError("Challenge record not read: " + std::string(e.what()));
        return nullptr;
    }
}

// A negative i becomes a huge index in the cast, so at() throws for it as well.
const TileDTO& SocialCache::Item(int i) const { return tiles.at(static_cast<std::size_t>(i)); }

void SocialCache::AddTileDTO(TileDTO tdto) {
    // Past MAX_TILES the text would be more than a receiver accepts; the replay generates the rest.
    if (tiles.size() >= static_cast<std::size_t>(MAX_TILES)) return;
    tiles.push_back(std::move(tdto));
}

std::string SocialCache::ToJSON() const {
    std::string sb;
    // An estimate that saves regrowing, not a limit: 100 tiles reserve 3,400 bytes, and a longer
    // text still fits by growing.
    sb.reserve(200 + tiles.size() * 32);
    sb += '{';
    AddGameDataJSON(sb);
    sb += ',';
    AddTilesJSON(sb);
    sb += '}';
    return sb;
}

// Appends the members without the enclosing braces or a comma at the end; ToJSON supplies both.
void SocialCache::AddGameDataJSON(std::string& sb) const {
    // Ids never need escaping; escaping them anyway keeps a stray quote from breaking the record.
    AppendTextMember(sb, USER_NAME, UserName);
    sb += ',';
    AppendTextMember(sb, USER_ID, UserId);
    sb += ',';
    AppendTextMember(sb, GAME_ID, GameId);
    sb += ',';
    // Kept in quotes, as FromJSON reads it with Text(): a reader that holds numbers as doubles
    // would round a 64-bit value above 2^53.
    AppendTextMember(sb, TIME, gameFinishedTime.ToBinaryText());
    sb += ',';
    AppendRawMember(sb, LEVEL, std::to_string(GameLevel));
    sb += ',';
    AppendRawMember(sb, SCORE, std::to_string(Score));
    sb += ',';
    AppendRawMember(sb, USED_GEMS, std::to_string(UsedGems));
    sb += ',';
    AppendRawMember(sb, DISTANCE, RecordFloatText(Distance));
    sb += ',';
    AppendRawMember(sb, GOOD_GAME, IsGoodChallengeGame ? "true" : "false");
}

void SocialCache::AddTilesJSON(std::string& sb) const {
    sb += '"';
    sb += TILES;
    sb += "\":[";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A comma goes before each tile but the first, so no tiles give the valid empty array [].
        if (i > 0) sb += ',';
        tiles[i].AppendJSON(sb);
    }
    sb += ']';
}

void SocialCache::ParseTiles(const JsonValue& array) {
    if (!array.IsArray()) return;
    for (const JsonValue& item : array.Items()) AddTileDTO(TileDTO(item));
}
