/*
 * Checks the tally of a single run: the score a player level asks for, the progress towards it,
 * and how the tally is emptied and saved. The tally is one shared instance that reads and updates
 * the shared profile, so the fixture resets the globals around each test. Save takes effect once,
 * and NewGame makes it possible again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/IngameStats.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"
#include "storage/GameStats.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"

namespace {

// A fresh tally and a new player's profile over an empty settings store in memory.
class IngameStatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        // Fetched after the reset, so the pointer refers to the instance the test works on.
        igs = &IngameStats::GetIGS();
    }
    void TearDown() override { ResetGlobals(); }

    GameStats& Profile() { return GameStats::GetGameStats(false); }
    IngameStats* igs = nullptr;
};

TEST_F(IngameStatsTest, ScoreNeededForEachPlayerLevel) {
    struct Row {
        float level, score;
    };
    // Levels 1 to 3 come from the table, after rounding: 1.4 counts as 1 and 2.5 as 2. Beyond it
    // the score is 10 * level^3 with the level unrounded, so 3.5, which rounds to 4, gives 10 *
    // 42.875 = 428.75, and 0.5, which rounds to 0, gives 1.25.
    const std::vector<Row> table = {
        {1, 80},
        {2, 180},
        {3, 372},
        {4, 640},
        {5, 1250},
        {6, 2160},
        {10, 10000},
        {20, 80000},
        {1.4f, 80},
        {2.6f, 372},
        // The table lookup rounds halves to even; past the table the level is used as given.
        {2.5f, 180},
        {3.5f, 428.75f},
        {0.5f, 1.25f},
    };
    for (const Row& r : table) EXPECT_FLOAT_EQ(IngameStats::GetNextLevelAtScore(r.level), r.score) << r.level;
}

TEST_F(IngameStatsTest, ProgressIsTheRunsShareOfTheCurrentLevel) {
    struct Case {
        int internalLevel, score;
        float progress;
    };
    // The internal level is 5 above the player level: 8 means level 3, which needs 372, so 186 is
    // half. Progress is not capped at 1, as 90 of 80 shows.
    const std::vector<Case> cases = {{6, 90, 90.0f / 80}, {6, 0, 0}, {8, 186, 0.5f}, {15, 5000, 0.5f}};
    for (const Case& c : cases) {
        Profile().Level = c.internalLevel;
        igs->Score = c.score;
        EXPECT_FLOAT_EQ(igs->GetCurrentProgress(), c.progress) << "level " << c.internalLevel;
    }
}

TEST_F(IngameStatsTest, ARunStartsFromAnEmptyTally) {
    igs->AddCoins(7);
    igs->AddGems(2);
    igs->Score = 120;
    EXPECT_EQ(igs->GetTotalCoins(), 7);
    EXPECT_EQ(igs->GetTotalGems(), 2);
    EXPECT_EQ(igs->GetTotalScore(), 120);
    // Saving first marks the tally as saved, so the later isNotSaved check shows that NewGame
    // clears the mark.
    igs->Save();
    igs->NewGame(nullptr);
    EXPECT_EQ(igs->GetTotalCoins(), 0);
    EXPECT_EQ(igs->GetTotalGems(), 0);
    EXPECT_EQ(igs->GetTotalScore(), 0);
    EXPECT_EQ(igs->Factor, 1);
    EXPECT_TRUE(igs->isNotSaved());
    // The tally is emptied in place, so pointers taken before NewGame stay valid.
    EXPECT_EQ(&IngameStats::GetIGS(), igs);
}

TEST_F(IngameStatsTest, SaveActsOncePerRun) {
    Profile().Highscore = 50;
    igs->NewGame(nullptr);
    igs->Score = 90;
    igs->Save();
    EXPECT_EQ(Profile().Highscore, 90);
    EXPECT_EQ(SecurePrefs::GetInt(GameStats::HIGHSCORE, -1), 90);

    // With the store wiped, a second write would show up as a key that exists again.
    PlayerPrefs::DeleteAll();
    igs->Score = 200;
    igs->Save();
    EXPECT_EQ(Profile().Highscore, 90) << "a higher score after the first save does not count";
    EXPECT_FALSE(SecurePrefs::HasKey(GameStats::HIGHSCORE)) << "the profile is not saved a second time";

    igs->NewGame(nullptr);
    igs->Score = 60;
    igs->Save();
    EXPECT_EQ(Profile().Highscore, 90) << "a lower score keeps the best";
    EXPECT_EQ(SecurePrefs::GetInt(GameStats::HIGHSCORE, -1), 90) << "but the next run saves again";
}

}  // namespace
