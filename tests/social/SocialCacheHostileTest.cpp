/*
 * Feeds malformed, mistyped and oversized texts to SocialCache::FromJSON and checks that each
 * gives either no record or one with harmless values. Small helpers build the texts around a valid
 * TIME member, and ExpectOutcome runs a table row and compares the result and the log. One line
 * separates the two outcomes: broken syntax, an unusable time or an exceeded bound rejects the
 * whole text, while a bad value in another member only falls back to that member's default.
 * RecordTest supplies the fixed clock and the log capture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "social/SocialCache.h"

namespace {

// A record without a readable time is rejected, so the cases about other members include this one;
// otherwise they would fail for the wrong reason.
const std::string TIME_MEMBER = R"("TIME":"-8586553060854775808")";

// The members must bring their own leading comma: Record(",\"L\":8") gives the time followed by
// "L":8 inside one object. Plain spaces work as well and only make the text longer.
std::string Record(const std::string& members) { return "{" + TIME_MEMBER + members + "}"; }

std::string Repeat(const std::string& piece, std::size_t count) {
    std::string out;
    out.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) out += piece;
    return out;
}

// n tile entries of the given text, comma separated.
std::string TileList(const std::string& entry, std::size_t n) {
    // Without this return the list would be empty, and calling back() on an empty string is
    // undefined.
    if (n == 0) return "[]";
    std::string list = Repeat(entry + ",", n);
    // Overwrites the last comma with the closing bracket: two entries "{}" give "{},{},", then
    // "{},{}]", and finally "[{},{}]".
    list.back() = ']';
    return "[" + list;
}

// One row of a table. The check runs only when a record came back, and its default does nothing,
// so rejected texts need just three fields.
struct HostileCase {
    std::string name;
    std::string text;
    bool readable;
    std::function<void(const SocialCache&)> check = [](const SocialCache&) {};
};

void ExpectOutcome(const HostileCase& c) {
    // Without a new capture, the rejection line logged by an earlier row would satisfy the check
    // for this one.
    Debug::Capture();  // starts over with no lines
    std::unique_ptr<SocialCache> sc = SocialCache::FromJSON(c.text);
    // EXPECT lets the remaining rows run after a failure, and the name in the message tells which
    // row it was.
    EXPECT_EQ(sc != nullptr, c.readable) << c.name;
    if (sc) {
        c.check(*sc);
    } else {
        EXPECT_TRUE(Debug::Contains("Challenge record not read")) << c.name;
    }
}

using SocialCacheHostile = RecordTest;

TEST_F(SocialCacheHostile, BadTextsGiveNoRecordAndOddValuesReadAsZero) {
    // The "binary" row passes its length explicitly because its first byte is NUL, which would
    // otherwise end the string at once. Among the times, not just text but also a fraction, a
    // number beyond 64 bits and a date past year 9999 are refused.
    const std::vector<HostileCase> cases = {
        {"empty", "", false},
        {"blanks", " \n\t ", false},
        {"garbage", "hello world", false},
        {"binary", std::string("\0\xff\xfe{\x01", 5), false},
        {"null", "null", false},
        {"top-level array", "[" + TIME_MEMBER + "]", false},
        {"top-level scalar", "42", false},
        {"unbalanced", Record(R"(,"T":[{"T":"TILE_0"})"), false},
        {"broken quote", R"({"UN":"abc,)" + TIME_MEMBER + "}", false},
        {"bad escape", Record(R"(,"UN":"\q")"), false},
        {"unpaired surrogate", Record(R"(,"UN":"\ud800")"), false},
        {"nested past the reader's depth", Record(",\"T\":" + std::string(100000, '[')), false},
        {"closed deep nesting", Record(",\"T\":" + std::string(5000, '[') + std::string(5000, ']')), false},
        {"no time", R"({"L":8,"S":412})", false},
        {"empty time", R"({"TIME":"","L":8})", false},
        {"time not a number", R"({"TIME":"yesterday"})", false},
        {"fractional time", R"({"TIME":"12.5"})", false},
        {"time beyond 64 bits", R"({"TIME":"99999999999999999999"})", false},
        {"time past year 9999", R"({"TIME":"4611686018427387903"})", false},
        {"time as object", R"({"TIME":{"a":1}})", false},
        {"bare time token", R"({TIME:0,L:9})", true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.GameLevel, 9); }},
        {"enormous numbers", Record(R"(,"L":99999999999999999999,"S":1e400,"UG":-99999999999,"D":1e39)"),
         true,
         [](const SocialCache& sc) {
             // None of these values fits its field: the level exceeds 64 bits, 1e400 exceeds a
             // double, -99999999999 exceeds 32 bits and 1e39 exceeds a float. Each reads as 0 and
             // is neither clamped to the nearest limit nor wrapped around.
             EXPECT_EQ(sc.GameLevel, 0);
             EXPECT_EQ(sc.Score, 0);
             EXPECT_EQ(sc.UsedGems, 0);
             EXPECT_EQ(sc.Distance, 0.0f);
         }},
        {"non-finite distance", Record(R"(,"D":nan)"), true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.Distance, 0.0f); }},
        // Negative values pass unchanged; the game mode treats a negative gem budget as no budget.
        {"negative counts", Record(R"(,"L":-1,"S":-100,"UG":-5,"D":-2.5)"), true,
         [](const SocialCache& sc) {
             EXPECT_EQ(sc.GameLevel, -1);
             EXPECT_EQ(sc.Score, -100);
             EXPECT_EQ(sc.UsedGems, -5);
             EXPECT_EQ(sc.Distance, -2.5f);
         }},
        {"wrong types",
         Record(R"(,"UN":{"a":1},"UID":[1],"GID":[],"L":"abc","S":[1],"UG":{},"GG":"yes","D":"x")"), true,
         [](const SocialCache& sc) {
             // A user name of the wrong type reads as absent, whereas the two ids become empty
             // strings, so code using the name has to handle the missing case separately.
             EXPECT_EQ(sc.UserName, std::nullopt);
             EXPECT_EQ(sc.UserId, "");
             EXPECT_EQ(sc.GameId, "");
             EXPECT_EQ(sc.GameLevel, 0);
             EXPECT_EQ(sc.Score, 0);
             EXPECT_EQ(sc.UsedGems, 0);
             EXPECT_EQ(sc.Distance, 0.0f);
             EXPECT_FALSE(sc.IsGoodChallengeGame);
         }},
        {"tiles as text", Record(R"(,"T":"TILE_0")"), true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.Count(), 0); }},
        {"tiles as object", Record(R"(,"T":{"T":"TILE_0"})"), true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.Count(), 0); }},
        // Elements that are not tile objects still count as (empty) tiles; the replay meets an unknown kind.
        {"tiles of wrong types", Record(R"(,"T":[1,"TILE_3",[],null,{"T":"TILE_3"}])"), true,
         [](const SocialCache& sc) {
             // The count is asserted first because the lines below index into the list. Item 1 is
             // the bare string "TILE_3", which must not be taken for a tile's type.
             ASSERT_EQ(sc.Count(), 5);
             EXPECT_EQ(sc.Item(1).Type, "");
             EXPECT_EQ(sc.Item(4).Type, "TILE_3");
         }},
        {"unknown tile kind passes", Record(R"(,"T":[{"T":"TILE_999","CI":7,"CT":"ROCKET"}])"), true,
         [](const SocialCache& sc) {
             // The reader does not check tile or collectible kinds against a known list, so
             // whoever replays the record has to cope with them.
             ASSERT_EQ(sc.Count(), 1);
             EXPECT_EQ(sc.Item(0).Type, "TILE_999");
             EXPECT_EQ(sc.Item(0).CollType, "ROCKET");
         }},
        {"duplicate keys take the last value", Record(R"(,"L":7,"L":9)"), true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.GameLevel, 9); }},
        {"good game in capitals", Record(R"(,"GG":TRUE)"), true,
         [](const SocialCache& sc) { EXPECT_TRUE(sc.IsGoodChallengeGame); }},
        {"trailing commas", Record(R"(,"L":8,"T":[{"T":"TILE_0",},],)"), true,
         [](const SocialCache& sc) { EXPECT_EQ(sc.Count(), 1); }},
    };
    for (const HostileCase& c : cases) ExpectOutcome(c);
}

TEST_F(SocialCacheHostile, EveryTruncationOfTheExampleIsRejected) {
    const std::string full = EXAMPLE_RECORD;
    // The loop runs from the empty text up to the one lacking only its final brace. The full text
    // is left out, since that one is valid.
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_EQ(SocialCache::FromJSON(full.substr(0, n)), nullptr) << full.substr(0, n);
}

// Fills the record with the maximum number of tiles, each with all its fields set, and requires
// the written text to stay within the reader's limit. Raising MAX_TILES or lengthening the tile
// format without raising MAX_TEXT_LENGTH would make finished runs unreadable, and this test
// catches it.
TEST_F(SocialCacheHostile, TheLongestHonestRecordFitsTheBounds) {
    SocialCache sc(25);
    for (int i = 0; i < SocialCache::MAX_TILES; ++i) sc.AddTileDTO(TileDTO("TILE_26", 9, "SCORE_X2", true));
    sc.Score = 2'000'000'000;
    sc.Distance = 123456.7f;
    // The finish time has to be set for the record to be read back, as a missing or invalid one is
    // refused.
    sc.gameFinishedTime = DateTime::Now();
    sc.GameId = "c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c";
    const std::string text = sc.ToJSON();
    EXPECT_LE(text.size(), SocialCache::MAX_TEXT_LENGTH);
    std::unique_ptr<SocialCache> back = SocialCache::FromJSON(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Count(), SocialCache::MAX_TILES);
}

TEST_F(SocialCacheHostile, OversizedTextsAndTileListsAreRejected) {
    const std::string entry = R"({"T":"TILE_1"})";
    // The rows aim at different bounds: tiles, text length, values in total and members in one
    // object. The thousand HC members end in a comma, but trailing commas are accepted elsewhere,
    // so it is their number that counts. The last row is the counterpart: its 250,000 characters
    // of braces, commas and escaped quotes sit inside one string and must still be read.
    const std::vector<HostileCase> cases = {
        {"one tile too many", Record(",\"T\":" + TileList(entry, SocialCache::MAX_TILES + 1)), false},
        {"a quarter million empty tiles", Record(",\"T\":" + TileList("{}", 170'000)), false},
        {"text one past the limit", Record(std::string(SocialCache::MAX_TEXT_LENGTH, ' ')), false},
        {"64 MiB text", Record(",\"UN\":\"" + std::string(64u << 20, 'a') + "\""), false},
        {"a huge list beside the tiles", Record(",\"X\":" + TileList("1", 200'000)), false},
        // The reader's time grows with the square of one object's members: 60,000 keys took minutes.
        {"many keys",
         [] {
             // Stopping 100 characters short leaves room for the last key and the 31 characters of
             // the time and braces, so the text stays under the length limit and only the number
             // of keys can cause the rejection.
             std::string members;
             for (int i = 0; members.size() < SocialCache::MAX_TEXT_LENGTH - 100; ++i)
                 members += ",k" + std::to_string(i) + ":1";
             return Record(members);
         }(),
         false},
        {"many members in one tile", Record(",\"T\":[{" + Repeat("\"HC\":true,", 1000) + "}]"), false},
        {"structure inside strings is not counted", Record(",\"UN\":\"" + Repeat("{[,\\\"", 50'000) + "\""),
         true},
    };
    for (const HostileCase& c : cases) ExpectOutcome(c);
}

}  // namespace
