/*
 * Checks a single tile's JSON in both directions, with one table of expected texts and one of
 * expected fields. Writing is strict and leaves out what a tile does not carry. Reading goes
 * through Json::Parse first and then builds the tile from the parsed value, falling back to
 * defaults for members that are absent or unusable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "social/TileDTO.h"

namespace {

struct WriteCase {
    const char* name;
    TileDTO tile;
    const char* text;
};

TEST(TileDTO, WritesOnlyTheMembersItCarriesInOrder) {
    // The slot depends on the tag: slot 3 without a collectible is left out, while slot 0 with one
    // is written. HC appears only when true, so its absence means false.
    const std::vector<WriteCase> cases = {
        {"neither", TileDTO("TILE_2", 0, std::nullopt, false), R"({"T":"TILE_2"})"},
        {"coins only", TileDTO("TILE_0", 3, std::nullopt, true), R"({"T":"TILE_0","HC":true})"},
        {"collectible only", TileDTO("TILE_4", 1, "SHIELD", false), R"({"T":"TILE_4","CI":1,"CT":"SHIELD"})"},
        {"both", TileDTO("TILE_26", 2, "SCORE_X2", true),
         R"({"T":"TILE_26","CI":2,"CT":"SCORE_X2","HC":true})"},
        {"slot 0 is still written", TileDTO("TILE_7", 0, "GEM", false),
         R"({"T":"TILE_7","CI":0,"CT":"GEM"})"},
        {"empty tag counts as none", TileDTO("TILE_5", 1, "", true), R"({"T":"TILE_5","HC":true})"},
        {"quote in a tag stays valid", TileDTO("TI\"LE", 0, std::nullopt, false), R"({"T":"TI\"LE"})"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(c.tile.ToJSON(), c.text) << c.name;
}

struct ReadCase {
    const char* text;
    std::string type;
    int collInd;
    std::optional<std::string> collType;
    bool hasCoins;
};

TEST(TileDTO, ReadsEntriesLeniently) {
    // What counts for CT is whether CI is present, not whether it is usable: "x" gives slot 0 and
    // the tag is still read. 99999999999 doesn't fit a 32-bit int and also becomes 0 instead of a
    // wrapped number.
    const std::vector<ReadCase> cases = {
        {R"({"T":"TILE_4","CI":1,"CT":"SHIELD","HC":true})", "TILE_4", 1, "SHIELD", true},
        {R"({"T":"TILE_2"})", "TILE_2", 0, std::nullopt, false},
        {R"({"HC":true,"CT":"WINGS","T":"TILE_3","CI":2})", "TILE_3", 2, "WINGS", true},  // any order
        // CT without CI carries no collectible; CI without CT keeps the slot but no tag.
        {R"({"T":"TILE_1","CT":"SHIELD"})", "TILE_1", 0, std::nullopt, false},
        {R"({"T":"TILE_1","CI":2})", "TILE_1", 2, std::nullopt, false},
        {R"({"T":"TILE_1","CI":"x","CT":"GEM"})", "TILE_1", 0, "GEM", false},
        {R"({"T":TILE_9,"CI":1,"CT":SLOWER,"HC":TRUE})", "TILE_9", 1, "SLOWER", true},  // bare tokens
        {R"({"T":"TILE_1","HC":false})", "TILE_1", 0, std::nullopt, false},
        {R"({"T":"TILE_1","HC":"maybe"})", "TILE_1", 0, std::nullopt, false},
        {R"({"T":"TILE_1","CI":-4,"CT":"GEM"})", "TILE_1", -4, "GEM", false},  // passed on unchecked
        {R"({"T":"TILE_1","CI":99999999999,"CT":"GEM"})", "TILE_1", 0, "GEM", false},
        {R"({"T":"TILE_1","CI":1,"CT":{"x":1}})", "TILE_1", 1, std::nullopt, false},
        {R"({"T":["TILE_1"]})", "", 0, std::nullopt, false},
        {R"({})", "", 0, std::nullopt, false},
        {R"("TILE_1")", "", 0, std::nullopt, false},  // not an object
        {R"([1,2])", "", 0, std::nullopt, false},
    };
    for (const ReadCase& c : cases) {
        JsonParseResult parsed = Json::Parse(c.text);
        // Even the odd inputs must parse, so the leniency tested below is the tile's own, except
        // for bare tokens, which the parser has to accept.
        ASSERT_TRUE(parsed) << c.text;
        const TileDTO tile(parsed.value);
        EXPECT_EQ(tile.Type, c.type) << c.text;
        EXPECT_EQ(tile.CollInd, c.collInd) << c.text;
        EXPECT_EQ(tile.CollType, c.collType) << c.text;
        EXPECT_EQ(tile.HasCoins, c.hasCoins) << c.text;
    }
}

}  // namespace
