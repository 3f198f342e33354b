/*
 * Checks the random choice of tiles by level: which kinds a level can reach, how the last five
 * draws are kept from coming again, and what happens at levels outside the useful range.
 * GetNextTile() is tested through long runs of draws, while GetRandomTile(), TileAt() and the ring
 * of recent tags are also called directly. The random generator is seeded before each test, so the
 * draws are the same on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/SingleInstance.h"
#include "track/NewTileController.h"

namespace {

class NewTileControllerTest : public ::testing::Test {
  protected:
    // Globals are cleared before and after each test, because the random state and the captured
    // log are shared by the whole program.
    void SetUp() override {
        ResetGlobals();
        Random::Seed(11);
        Debug::Capture();
    }
    void TearDown() override { ResetGlobals(); }
    static std::vector<std::string> Draw(NewTileController& ntc, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(ntc.GetNextTile());
        return out;
    }
};

TEST_F(NewTileControllerTest, FirstLevelDrawsAmongSevenKindsWithoutRepeatsInAnyFive) {
    // A level L draws from positions 0 to L, so level 6 has the seven kinds TILE_1 to TILE_7.
    NewTileController ntc(6);
    std::vector<std::string> draws = Draw(ntc, 2000);
    std::set<std::string> seen(draws.begin(), draws.end());
    EXPECT_EQ(seen,
              (std::set<std::string>{"TILE_1", "TILE_2", "TILE_3", "TILE_4", "TILE_5", "TILE_6", "TILE_7"}));
    // Written as i + 5 <= size rather than i <= size - 5, because the unsigned subtraction would
    // wrap round on a short list.
    for (size_t i = 0; i + 5 <= draws.size(); ++i) {
        std::set<std::string> window(draws.begin() + i, draws.begin() + i + 5);
        ASSERT_EQ(window.size(), 5u) << "draws " << i << " to " << i + 4;
    }
}

TEST_F(NewTileControllerTest, LevelFiveCyclesThroughItsSixKinds) {
    NewTileController ntc(5);
    std::vector<std::string> draws = Draw(ntc, 600);
    // Six kinds with five of them remembered leave exactly one to draw, so the order repeats and
    // each window of six holds the full set.
    for (size_t i = 5; i + 6 <= draws.size(); ++i) {
        std::set<std::string> window(draws.begin() + i, draws.begin() + i + 6);
        ASSERT_EQ(window, (std::set<std::string>{"TILE_1", "TILE_2", "TILE_3", "TILE_4", "TILE_5", "TILE_6"}))
            << "window from draw " << i;
    }
}

TEST_F(NewTileControllerTest, TopLevelReachesEveryKind) {
    NewTileController ntc(25);
    std::vector<std::string> draws = Draw(ntc, 3000);
    EXPECT_EQ(std::set<std::string>(draws.begin(), draws.end()).size(), 26u);
}

TEST_F(NewTileControllerTest, LevelsTheRepeatRuleCannotMeetAreRaisedAndNeverHang) {
    // Level 4 has only five kinds. Once all five are remembered no draw would be acceptable, which
    // is why 5 is the lowest level used. INT_MIN covers the far end of the range.
    for (int level : {4, 0, -3, INT_MIN}) {
        SCOPED_TRACE(level);
        // Clears the log, so that the warning looked for below must come from this level and not
        // from the one before.
        Debug::Reset();
        Debug::Capture();
        NewTileController ntc(level);
        EXPECT_EQ(ntc.level(), NewTileController::MIN_LEVEL);
        EXPECT_TRUE(Debug::Contains("is below 5; using 5"));
        // The number follows the five characters of "TILE_", so "TILE_6" gives 6.
        for (const std::string& t : Draw(ntc, 60)) EXPECT_LE(std::stoi(t.substr(5)), 6);
    }
}

TEST_F(NewTileControllerTest, LevelsAboveTheTopPutTheSurplusOnTheLastKind) {
    NewTileController ntc(INT_MAX);
    std::map<std::string, int> count;
    // Calls GetRandomTile() directly, because the 200 equal answers expected here would break the
    // repeat rule that GetNextTile() keeps.
    for (int i = 0; i < 200; ++i) ++count[ntc.GetRandomTile()];
    EXPECT_EQ(count["TILE_26"], 200) << "all but 26 of 2^31 values land on TILE_26";
}

TEST_F(NewTileControllerTest, TileAtAnswersInsideTheCatalogueOnly) {
    struct Case {
        int position;
        std::optional<std::string> expected;
    };
    // Positions count from 0 and tags from 1, so position 6 is TILE_7. The cases take both ends of
    // the catalogue and the first value beyond each.
    for (const Case& c : std::vector<Case>{{-1, std::nullopt},
                                           {0, "TILE_1"},
                                           {6, "TILE_7"},
                                           {25, "TILE_26"},
                                           {26, std::nullopt},
                                           {INT_MAX, std::nullopt}})
        EXPECT_EQ(NewTileController::TileAt(c.position), c.expected) << c.position;
    EXPECT_EQ(NewTileController::MaxTiles(), 26);
    // The top level is one less than the number of tiles, since level 25 already covers positions
    // 0 to 25.
    EXPECT_EQ(NewTileController::MAX_LEVEL, 25);
}

TEST_F(NewTileControllerTest, RingRemembersTheLastFive) {
    NewTileController ntc(10);
    for (const char* t : {"TILE_1", "TILE_2", "TILE_3", "TILE_4", "TILE_5"}) ntc.SetLast(t);
    EXPECT_TRUE(ntc.IsInLast("TILE_1"));
    ntc.SetLast("TILE_6");
    EXPECT_FALSE(ntc.IsInLast("TILE_1")) << "the sixth overwrites the oldest";
    EXPECT_TRUE(ntc.IsInLast("TILE_6"));
    EXPECT_FALSE(ntc.IsInLast(""));
}

}  // namespace
