/*
 * Compares the missions that MissionFactory creates with a table kept as text. ParseCatalogue
 * splits the rows and ParseCell turns each cell into an Expected, which ExpectMission holds
 * against a created mission. The index given to the factory is 3 * set + position, so the 40 rows
 * cover 0 to 119; further tests look at indexes outside that range and at the target that depends
 * on the profile.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EconomyFixture.h"
#include "progression/MissionFactory.h"

namespace {

using MissionFactoryTest = EconomyTest;

// The catalogue as the design table lists it, one set per row, copied row for row. Parsing it here (rather
// than restating the code's table) makes a slip in either one show up as a difference.
const char* const CATALOGUE_ROWS = R"(
| 0 | `COINS` 30 | `SCORE` 200 | `COLLECT_POWER_UP` 2 |
| 1 | `GEMS` 3 | `DAILY_LETTER` 3 | `NEW_SP_GAME` 3 |
| 2 | `DAILY_CHALLENGE` 1 | `COLLECT_SHIELD` 2, run | `COLLECT_WINGS` 3 |
| 3 | `HIGHSCORE` best + 1, run | `CH_GAME_SEND` 1 | `CONTINUE_GAME` 3 |
| 4 | `SPEND_COINS` 200 | `SCORE` 200, run | `COLLECT_SNAIL` 2, run |
| 5 | `SPEND_GEMS` 10 | `NEW_CH_GAME` 2 | `CH_GAME_WON` 1 |
| 6 | `COLLECT_SCORE_DOUBLER` 3, run | `DAILY_CHALLENGE_IN_A_ROW` 2 | `DONT_DIE_IN_CH_GAME` 2 |
| 7 | `CH_GAME_SEND` 3 | `COINS` 70, run | `GEMS` 3, run |
| 8 | `DAILY_LETTER` 4, run | `CH_GAME_WON_IN_A_ROW` 3 | `DONT_DIE_IN_CH_GAME_IN_A_ROW` 2 |
| 9 | `HIGHSCORE` best + 1, run | `COLLECT_SCORE_DOUBLER` 10 | `CONTINUE_GAME` 4, run |
| 10 | `DAILY_CHALLENGE` 5 | `COLLECT_SHIELD` 5, run | `DONT_DIE_IN_CH_GAME` 2 |
| 11 | `GEMS` 25 | `COLLECT_POWER_UP` 20 | `CH_GAME_SEND` 3 |
| 12 | `SPEND_COINS` 5000 | `DAILY_LETTER` 10 | `HIGHSCORE` best + 1, run |
| 13 | `NEW_SP_GAME` 20 | `SPEND_GEMS` 30 | `CH_GAME_WON_IN_A_ROW` 3 |
| 14 | `COLLECT_WINGS` 4, run | `COLLECT_SNAIL` 15 | `DAILY_CHALLENGE_IN_A_ROW` 5 |
| 15 | `NEW_CH_GAME` 5 | `CH_GAME_WON` 3 | `DONT_DIE_IN_CH_GAME_IN_A_ROW` 3 |
| 16 | `COINS` 5000 | `COLLECT_SHIELD` 25 | `SCORE` 300000 |
| 17 | `COLLECT_POWER_UP` 8, run | `NEW_SP_GAME` 25 | `CH_GAME_SEND` 3 |
| 18 | `DONT_DIE_IN_CH_GAME_IN_A_ROW` 5 | `COLLECT_WINGS` 5, run | `SPEND_GEMS` 30 |
| 19 | `SPEND_COINS` 10000 | `CONTINUE_GAME` 15 | `HIGHSCORE` best + 1, run |
| 20 | `DAILY_CHALLENGE` 7 | `COLLECT_SNAIL` 5, run | `DONT_DIE_IN_CH_GAME` 3 |
| 21 | `NEW_CH_GAME` 7 | `COLLECT_SCORE_DOUBLER` 5, run | `CH_GAME_WON` 4 |
| 22 | `GEMS` 5, run | `DAILY_CHALLENGE_IN_A_ROW` 5 | `CH_GAME_WON_IN_A_ROW` 3 |
| 23 | `COLLECT_SHIELD` 5, run | `COLLECT_WINGS` 5, run | `COLLECT_SCORE_DOUBLER` 5, run |
| 24 | `COINS` 350, run | `DAILY_LETTER` 20 | `CH_GAME_WON_IN_A_ROW` 3 |
| 25 | `SCORE` 10000, run | `COLLECT_SNAIL` 15 | `NEW_SP_GAME` 10 |
| 26 | `COLLECT_POWER_UP` 35 | `CH_GAME_WON` 5 | `DONT_DIE_IN_CH_GAME` 3 |
| 27 | `NEW_CH_GAME` 5 | `SPEND_COINS` 50000 | `DAILY_CHALLENGE` 5 |
| 28 | `CONTINUE_GAME` 7, run | `DONT_DIE_IN_CH_GAME_IN_A_ROW` 2 | `DAILY_CHALLENGE_IN_A_ROW` 5 |
| 29 | `SPEND_GEMS` 35 | `COINS` 5000 | `DAILY_LETTER` 4, run |
| 30 | `GEMS` 30 | `NEW_CH_GAME` 5 | `CH_GAME_SEND` 4 |
| 31 | `COLLECT_POWER_UP` 15, run | `SCORE` 100000 | `CH_GAME_WON_IN_A_ROW` 3 |
| 32 | `NEW_SP_GAME` 15 | `COLLECT_SCORE_DOUBLER` 25 | `COLLECT_SHIELD` 25 |
| 33 | `DONT_DIE_IN_CH_GAME` 3 | `CH_GAME_WON` 5 | `SPEND_COINS` 100000 |
| 34 | `COLLECT_SNAIL` 5, run | `COLLECT_WINGS` 25 | `DAILY_CHALLENGE_IN_A_ROW` 5 |
| 35 | `DAILY_CHALLENGE` 5 | `SPEND_GEMS` 35 | `CONTINUE_GAME` 7, run |
| 36 | `COINS` 450, run | `COINS` 10000 | `CH_GAME_SEND` 5 |
| 37 | `CH_GAME_WON` 5 | `COLLECT_POWER_UP` 50 | `DAILY_LETTER` 25 |
| 38 | `GEMS` 7, run | `COLLECT_SCORE_DOUBLER` 5, run | `CH_GAME_WON_IN_A_ROW` 5 |
| 39 | `GEMS` 100 | `COLLECT_SHIELD` 5, run | `HIGHSCORE` best + 1, run |
)";

// Best plus one is 4322, which no row uses as a fixed amount, so a target taken from the wrong
// place shows up.
constexpr int BEST_SCORE = 4321;

// What a cell promises about a new mission; progress and completion are the same for all of them
// and are checked in ExpectMission.
struct Expected {
    TItems type;
    int ammount;
    bool isInOneRun;
};

// "`COINS` 30", "`COLLECT_SHIELD` 2, run", "`HIGHSCORE` best + 1, run".
Expected ParseCell(std::string cell) {
    // The kind stands between the two backticks, and everything after the second one is the rest.
    // "`COLLECT_SHIELD` 2, run" gives COLLECT_SHIELD and " 2, run".
    std::size_t open = cell.find('`'), close = cell.find('`', open + 1);
    Expected e{EnumUtils::FromString<TItems>(cell.substr(open + 1, close - open - 1)), 0, false};
    std::string rest = cell.substr(close + 1);
    e.isInOneRun = rest.find(", run") != std::string::npos;
    // The wording "best + 1" is tested first because std::stoi would throw on it. For " 2, run",
    // stoi skips the blank and stops at the comma, which gives 2.
    e.ammount = rest.find("best + 1") != std::string::npos ? BEST_SCORE + 1 : std::stoi(rest);
    return e;
}

// Returns the rows in table order, so the position in the result is the set number.
std::vector<std::vector<Expected>> ParseCatalogue() {
    std::vector<std::vector<Expected>> sets;
    std::istringstream lines(CATALOGUE_ROWS);
    for (std::string line; std::getline(lines, line);) {
        // The raw string starts with a line break, so its first line is empty and is not a row.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream parts(line);
        // Splitting at each bar also yields an empty piece before the first one. Dropping blank
        // pieces leaves four cells: the set number and three missions.
        for (std::string cell; std::getline(parts, cell, '|');)
            if (cell.find_first_not_of(' ') != std::string::npos) cells.push_back(cell);
        EXPECT_EQ(cells.size(), 4u) << line;
        // The printed number has to match the count of rows so far, so a row that is missing,
        // doubled or out of place is noticed.
        EXPECT_EQ(std::stoi(cells[0]), static_cast<int>(sets.size())) << line;
        sets.push_back({ParseCell(cells[1]), ParseCell(cells[2]), ParseCell(cells[3])});
    }
    return sets;
}

// Also requires a new mission to start with no progress and not complete.
void ExpectMission(const Mission& m, const Expected& e) {
    EXPECT_EQ(m.Type, e.type);
    EXPECT_EQ(m.Ammount, e.ammount);
    EXPECT_EQ(m.IsInOneRun, e.isInOneRun);
    EXPECT_EQ(m.Progress, 0);
    EXPECT_FALSE(m.IsComplete);
}

TEST_F(MissionFactoryTest, EveryMissionIsTheOneOfItsRow) {
    // The HIGHSCORE rows need the profile's best score, so it is set before any mission is
    // created.
    MakeProfile(BEST_SCORE);
    std::vector<std::vector<Expected>> sets = ParseCatalogue();
    // Stops the test on a wrong count, since the loops below index 40 sets.
    ASSERT_EQ(sets.size(), 40u);
    MissionFactory factory;
    for (int s = 0; s < 40; ++s)
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE("set " + std::to_string(s) + " mission " + std::to_string(j));
            ExpectMission(factory.CreateMission(3 * s + j), sets[s][j]);
        }
}

TEST_F(MissionFactoryTest, PastTheEndTheSecondHalfRepeats) {
    MakeProfile(BEST_SCORE);
    std::vector<std::vector<Expected>> sets = ParseCatalogue();
    MissionFactory factory;
    struct Case {
        int index;
        int row;
    };
    // From 120 on the index wraps within the upper 60 missions: 60 + (i - 120) % 60. For 1000 that
    // is 60 + 880 % 60 = 100. The pairs include both ends of a round, 179 to 119 and 180 to 60.
    for (const Case& c : std::vector<Case>{
             {120, 60}, {121, 61}, {122, 62}, {179, 119}, {180, 60}, {239, 119}, {240, 60}, {1000, 100}}) {
        SCOPED_TRACE(c.index);
        // Empties the log for each case, so a line from an earlier one cannot satisfy the check.
        Debug::Reset();
        Debug::Capture();
        // Turns the flat index back into a place in the table: 100 is set 33, position 1, which is
        // CH_GAME_WON 5.
        ExpectMission(factory.CreateMission(c.index), sets[c.row / 3][c.row % 3]);
        EXPECT_TRUE(Debug::Contains("i: " + std::to_string(c.index) +
                                    " is too big, so transform it to: " + std::to_string(c.row)));
    }
}

TEST_F(MissionFactoryTest, ANegativeIndexIsTheFirstMission) {
    MissionFactory factory;
    // A negative index is reported in the log, yet the caller still gets a usable mission, the one
    // at index 0.
    ExpectMission(factory.CreateMission(-4), {TItems::COINS, 30, false});
    EXPECT_TRUE(Debug::Contains("'i' SHOULDN'T BE SMALLER THAN 0!!!"));
}

TEST_F(MissionFactoryTest, BeatingTheBestScoreTargetsTheProfileBestPlusOne) {
    MakeProfile(0);
    MissionFactory factory;
    // With a best score of 0 the target is 1, so the mission still asks for at least one point.
    ExpectMission(factory.CreateBeatTheHighScoreMisson(), {TItems::HIGHSCORE, 1, true});
    EXPECT_TRUE(Debug::Contains("HS: 0"));
    // The score changes while the factory stays the same. Index 9, the first mission of set 3,
    // then asks for 981, so the best score is read when a mission is created and not when the
    // factory is.
    GameStats::gs()->Highscore = 980;
    ExpectMission(factory.CreateMission(9), {TItems::HIGHSCORE, 981, true});
    EXPECT_TRUE(Debug::Contains("HS: 980"));
}

}  // namespace
