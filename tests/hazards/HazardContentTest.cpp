/*
 * Checks how hazard content is read from JSON and whether the shipped data is complete. The first
 * test feeds HazardContent::Parse a good hazard together with a faulty one and expects a single
 * error, with the good hazard kept. The second loads the shipped content and compares it with the
 * track's own tiles, from TILE_0 to TILE_26.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "hazards/HazardContent.h"
#include "track/TileContent.h"

namespace {

struct BadCase {
    const char* name;
    const char* hazard;
    // Matched as a substring of the error text, so "near/far" has to appear there exactly as
    // written, slash included.
    const char* field;  // the error line names it
};

TEST(HazardContentTest, AFaultyHazardIsOneErrorNamingTileAndFieldAndTheRestOfTheTileStays) {
    Debug::Reset();
    Debug::Capture();
    const BadCase cases[] = {
        {"one corner", R"({"kind": "path", "corners": [[0, 1]], "movers": [{}]})", "corners"},
        {"no length", R"({"kind": "path", "corners": [[0, 1], [0, 1]], "movers": [{}]})", "corners"},
        {"mover outside", R"({"kind": "path", "corners": [[0, 1], [2, 1]], "movers": [{"nextPoint": 2}]})",
         "nextPoint"},
        {"negative mover", R"({"kind": "path", "corners": [[0, 1], [2, 1]], "movers": [{"nextPoint": -1}]})",
         "nextPoint"},
        {"zero speed", R"({"kind": "path", "corners": [[0, 1], [2, 1]], "speed": 0, "movers": [{}]})",
         "speed"},
        {"negative rotator", R"({"kind": "rotator", "x": 2, "y": 3, "speed": -35})", "speed"},
        {"rocket at rest", R"({"kind": "kamikaze", "id": "r", "x": 2, "y": 3, "speed": 0})", "speed"},
        {"no relocation", R"({"kind": "cocodemon", "points": []})", "points"},
        {"no target", R"({"kind": "trigger", "x": 0, "y": 1})", "target"},
        {"unknown target", R"({"kind": "trigger", "x": 0, "y": 1, "target": "nobody"})", "target"},
        {"flat trapezoid", R"({"kind": "trigger", "x": 0, "y": 1, "near": 3, "far": 3, "target": "r"})",
         "near/far"},
        {"no width", R"({"kind": "trigger", "x": 0, "y": 1, "nearLength": 0, "farLength": 0, "target": "r"})",
         "near/far"},
        {"text for a number", R"({"kind": "claw", "x": "left", "y": 3})", "x"},
        {"unknown kind", R"({"kind": "dragon", "x": 0, "y": 3})", "kind"},
    };
    for (const BadCase& c : cases) {
        std::vector<std::string> errors;
        // The good rocket comes first and carries the id "r". Triggers aimed at "r" therefore have
        // a real target, and their one fault is the shape under test, not a missing target.
        const std::string json = std::string(R"({"tiles": [{"tile": "TILE_9", "hazards": [)") +
                                 R"({"kind": "kamikaze", "id": "r", "x": -3, "y": 8}, )" + c.hazard + "]}]}";
        auto content = HazardContent::Parse(json, &errors);
        ASSERT_TRUE(content) << c.name;
        // A second error would mean that one fault is reported twice or that the good rocket was
        // rejected too. The assert also guards the errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("TILE_9"), std::string::npos) << c.name << ": " << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << c.name << ": " << errors[0];
        ASSERT_EQ(content->tiles.size(), 1u) << c.name;
        ASSERT_EQ(content->tiles[0].hazards.size(), 1u) << c.name << ": the good hazard stays";
        EXPECT_EQ(content->tiles[0].hazards[0].kind, HazardKind::Kamikaze) << c.name;
    }
    // Text that is not JSON gives no content at all, unlike a faulty hazard, which costs just
    // itself. The null shows that a caller may leave out the error list.
    EXPECT_FALSE(HazardContent::Parse("{ not json", nullptr));
    Debug::Reset();
}

TEST(HazardContentTest, TheShippedContentLoadsCleanlyKeepsTheCalmTilesFreeAndFillsEveryLaterTile) {
    std::vector<std::string> errors;
    auto content = HazardContent::Load(HazardContent::DefaultPath(), &errors);
    ASSERT_TRUE(content);
    // The message is evaluated when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto tiles = TileContent::Load();
    ASSERT_TRUE(tiles);
    for (int i = 0; i <= 26; ++i) {
        const std::string tag = "TILE_" + std::to_string(i);
        const TileHazards* t = content->Find(tag);
        // A tile without an entry counts as zero hazards, so a calm tile may be left out of the
        // content or be listed with none.
        const size_t count = t ? t->hazards.size() : 0;
        if (i <= 4)
            EXPECT_EQ(count, 0u) << tag << " is calm";
        else
            EXPECT_GT(count, 0u) << tag;
        EXPECT_TRUE(!t || tiles->Find(tag)) << tag << " is a tile of the track";
    }
}

}  // namespace
