/*
 * Turns a running mission index into a Mission by reading a fixed table of rows. CreateMission
 * first brings the index into the table's range. It then either passes the row's kind, scope and
 * amount on to Mission or, for a best-score row, hands over to CreateBeatTheHighScoreMisson, which
 * works out the target from the profile at that moment. The factory keeps no state, so an index
 * gives the same mission each time, apart from those best-score rows.
 */
#include "progression/MissionFactory.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Debug.h"
#include "engine/StoredInt.h"
#include "storage/GameStats.h"

namespace {

// The order of the fields is the order of the values in a table row. Mission takes the flag before
// the amount, the other way round, and since int and bool convert silently, a swap in that call
// would still compile.
struct Row {
    TItems type;
    int ammount;  // for the beat-the-best-score rows, unused: the target comes from the profile
    bool isInOneRun;
};

// RUN and SET are the values of isInOneRun: {COINS, 70, RUN} wants 70 within a single run, while
// {COINS, 30, SET} lets 30 add up over several.
constexpr bool RUN = true;
constexpr bool SET = false;  // counted since the set began
// The beat-the-best-score mission.
constexpr Row BEST = {TItems::HIGHSCORE, 0, RUN};

using enum TItems;

// One line per set.
// clang-format off
constexpr std::array<Row, MissionFactory::MISSION_COUNT> CATALOGUE = {{
    /*0*/ {COINS, 30, SET}, {SCORE, 200, SET}, {COLLECT_POWER_UP, 2, SET},
    /*1*/ {GEMS, 3, SET}, {DAILY_LETTER, 3, SET}, {NEW_SP_GAME, 3, SET},
    /*2*/ {DAILY_CHALLENGE, 1, SET}, {COLLECT_SHIELD, 2, RUN}, {COLLECT_WINGS, 3, SET},
    /*3*/ BEST, {CH_GAME_SEND, 1, SET}, {CONTINUE_GAME, 3, SET},
    /*4*/ {SPEND_COINS, 200, SET}, {SCORE, 200, RUN}, {COLLECT_SNAIL, 2, RUN},
    /*5*/ {SPEND_GEMS, 10, SET}, {NEW_CH_GAME, 2, SET}, {CH_GAME_WON, 1, SET},
    /*6*/ {COLLECT_SCORE_DOUBLER, 3, RUN}, {DAILY_CHALLENGE_IN_A_ROW, 2, SET}, {DONT_DIE_IN_CH_GAME, 2, SET},
    /*7*/ {CH_GAME_SEND, 3, SET}, {COINS, 70, RUN}, {GEMS, 3, RUN},
    /*8*/ {DAILY_LETTER, 4, RUN}, {CH_GAME_WON_IN_A_ROW, 3, SET}, {DONT_DIE_IN_CH_GAME_IN_A_ROW, 2, SET},
    /*9*/ BEST, {COLLECT_SCORE_DOUBLER, 10, SET}, {CONTINUE_GAME, 4, RUN},
    /*10*/ {DAILY_CHALLENGE, 5, SET}, {COLLECT_SHIELD, 5, RUN}, {DONT_DIE_IN_CH_GAME, 2, SET},
    /*11*/ {GEMS, 25, SET}, {COLLECT_POWER_UP, 20, SET}, {CH_GAME_SEND, 3, SET},
    /*12*/ {SPEND_COINS, 5000, SET}, {DAILY_LETTER, 10, SET}, BEST,
    /*13*/ {NEW_SP_GAME, 20, SET}, {SPEND_GEMS, 30, SET}, {CH_GAME_WON_IN_A_ROW, 3, SET},
    /*14*/ {COLLECT_WINGS, 4, RUN}, {COLLECT_SNAIL, 15, SET}, {DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /*15*/ {NEW_CH_GAME, 5, SET}, {CH_GAME_WON, 3, SET}, {DONT_DIE_IN_CH_GAME_IN_A_ROW, 3, SET},
    /*16*/ {COINS, 5000, SET}, {COLLECT_SHIELD, 25, SET}, {SCORE, 300000, SET},
    /*17*/ {COLLECT_POWER_UP, 8, RUN}, {NEW_SP_GAME, 25, SET}, {CH_GAME_SEND, 3, SET},
    /*18*/ {DONT_DIE_IN_CH_GAME_IN_A_ROW, 5, SET}, {COLLECT_WINGS, 5, RUN}, {SPEND_GEMS, 30, SET},
    /*19*/ {SPEND_COINS, 10000, SET}, {CONTINUE_GAME, 15, SET}, BEST,
    /*20*/ {DAILY_CHALLENGE, 7, SET}, {COLLECT_SNAIL, 5, RUN}, {DONT_DIE_IN_CH_GAME, 3, SET},
    /*21*/ {NEW_CH_GAME, 7, SET}, {COLLECT_SCORE_DOUBLER, 5, RUN}, {CH_GAME_WON, 4, SET},
    /*22*/ {GEMS, 5, RUN}, {DAILY_CHALLENGE_IN_A_ROW, 5, SET}, {CH_GAME_WON_IN_A_ROW, 3, SET},
    /*23*/ {COLLECT_SHIELD, 5, RUN}, {COLLECT_WINGS, 5, RUN}, {COLLECT_SCORE_DOUBLER, 5, RUN},
    /*24*/ {COINS, 350, RUN}, {DAILY_LETTER, 20, SET}, {CH_GAME_WON_IN_A_ROW, 3, SET},
    /*25*/ {SCORE, 10000, RUN}, {COLLECT_SNAIL, 15, SET}, {NEW_SP_GAME, 10, SET},
    /*26*/ {COLLECT_POWER_UP, 35, SET}, {CH_GAME_WON, 5, SET}, {DONT_DIE_IN_CH_GAME, 3, SET},
    /*27*/ {NEW_CH_GAME, 5, SET}, {SPEND_COINS, 50000, SET}, {DAILY_CHALLENGE, 5, SET},
    /*28*/ {CONTINUE_GAME, 7, RUN}, {DONT_DIE_IN_CH_GAME_IN_A_ROW, 2, SET},
           {DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /*29*/ {SPEND_GEMS, 35, SET}, {COINS, 5000, SET}, {DAILY_LETTER, 4, RUN},
    /*30*/ {GEMS, 30, SET}, {NEW_CH_GAME, 5, SET}, {CH_GAME_SEND, 4, SET},
    /*31*/ {COLLECT_POWER_UP, 15, RUN}, {SCORE, 100000, SET}, {CH_GAME_WON_IN_A_ROW, 3, SET},
    /*32*/ {NEW_SP_GAME, 15, SET}, {COLLECT_SCORE_DOUBLER, 25, SET}, {COLLECT_SHIELD, 25, SET},
    /*33*/ {DONT_DIE_IN_CH_GAME, 3, SET}, {CH_GAME_WON, 5, SET}, {SPEND_COINS, 100000, SET},
    /*34*/ {COLLECT_SNAIL, 5, RUN}, {COLLECT_WINGS, 25, SET}, {DAILY_CHALLENGE_IN_A_ROW, 5, SET},
    /*35*/ {DAILY_CHALLENGE, 5, SET}, {SPEND_GEMS, 35, SET}, {CONTINUE_GAME, 7, RUN},
    /*36*/ {COINS, 450, RUN}, {COINS, 10000, SET}, {CH_GAME_SEND, 5, SET},
    /*37*/ {CH_GAME_WON, 5, SET}, {COLLECT_POWER_UP, 50, SET}, {DAILY_LETTER, 25, SET},
    /*38*/ {GEMS, 7, RUN}, {COLLECT_SCORE_DOUBLER, 5, RUN}, {CH_GAME_WON_IN_A_ROW, 5, SET},
    /*39*/ {GEMS, 100, SET}, {COLLECT_SHIELD, 5, RUN}, BEST,
}};
// clang-format on

}  // namespace

Mission MissionFactory::CreateMission(int i) const {
    // A negative index would pass both upper checks below and become a huge one at the cast to
    // size_t, so it is caught first.
    if (i < 0) {
        Debug::Log("'i' SHOULDN'T BE SMALLER THAN 0!!!");
        i = 0;
    }
    if (i >= MISSION_COUNT) {
        // The reused part is 120 - 60 = 60 rows long. Index 120 gives 60 % 60 + 60 = 60, index 179
        // gives 119 % 60 + 60 = 119, and 180 is back at 60. Length and start are both multiples of
        // 3, so a mission keeps its place within its set of three.
        int wrapped = (i - WRAP_START) % (MISSION_COUNT - WRAP_START) + WRAP_START;
        Debug::Log("i: " + std::to_string(i) + " is too big, so transform it to: " + std::to_string(wrapped));
        i = wrapped;
    }
    if (i >= MISSION_COUNT) {  // cannot happen after the wrap; kept as the catalogue's last resort
        Debug::Log("ERROR!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! NO MISSION FOR i: " +
                   std::to_string(i));
        return Mission(TItems::SCORE, true, 1000000);
    }
    // The array is sized by MISSION_COUNT. Too many rows do not compile, but a missing one is
    // filled with zeros and would read as COINS with amount 0, counted over the set.
    const Row& row = CATALOGUE[static_cast<std::size_t>(i)];
    // The kind alone decides here, so the amount and flag of a HIGHSCORE row are never read.
    if (row.type == TItems::HIGHSCORE) return CreateBeatTheHighScoreMisson();
    return Mission(row.type, row.isInOneRun, row.ammount);
}

Mission MissionFactory::CreateBeatTheHighScoreMisson() const {
    // The run controller creates the profile before the missions; should it not exist yet, the stored
    // profile is loaded as a normal (not demo) one.
    GameStats* profile = GameStats::gs();
    int best = profile ? profile->Highscore : GameStats::GetGameStats(false).Highscore;
    Debug::Log("HS: " + std::to_string(best));
    // A best of 250 gives the target 251, and a best of 0 or less gives 1. A plain + would
    // overflow for a best of INT_MAX.
    return Mission(TItems::HIGHSCORE, true, StoredInt::SaturatingAdd(std::max(best, 0), 1));
}

Mission MissionFactory::GenerateTestMission(int i) const {
    // The remainder of a negative number is negative or 0, so 3 is added before the second %: i =
    // -1 gives (-1 + 3) % 3 = 2, the power-up sample.
    switch (((i % 3) + 3) % 3) {
        case 0:
            return Mission(TItems::COINS, false, 5);
        case 1:
            return Mission(TItems::SCORE, true, 100);
        default:
            return Mission(TItems::COLLECT_POWER_UP, false, 1);
    }
}
