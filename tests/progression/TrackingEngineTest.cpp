/*
 * Checks the engine that keeps three counters for each kind of event: all time, current run and
 * current period. Events raise the counters in memory; the end of a run clears the run counters
 * and writes the record, a new period clears run and period counters, and Reset clears all three.
 * The tests share one engine through te(), and ResetInstance drops it so that the next te() loads
 * the stored record again. Later tests cover what a damaged or partial record turns into, and the
 * helpers for winning places, nouns and kind names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "EconomyFixture.h"
#include "progression/TrackingEngine.h"

namespace {

using TrackingEngineTest = EconomyTest;

// The kinds in their stored order, as the record lists them.
const std::vector<std::string> KIND_NAMES = {"COINS",
                                             "GEMS",
                                             "SPEND_COINS",
                                             "SPEND_GEMS",
                                             "DAILY_CHALLENGE",
                                             "DAILY_CHALLENGE_IN_A_ROW",
                                             "DAILY_LETTER",
                                             "COLLECT_SHIELD",
                                             "COLLECT_WINGS",
                                             "COLLECT_HASTE",
                                             "COLLECT_SNAIL",
                                             "COLLECT_SCORE_DOUBLER",
                                             "COLLECT_POWER_UP",
                                             "DIE",
                                             "CRASH_IN_LINE",
                                             "CRASH_IN_DYN_TILE",
                                             "RESURRECT",
                                             "SCORE",
                                             "HIGHSCORE",
                                             "NEW_SP_GAME",
                                             "NEW_CH_GAME",
                                             "CONTINUE_GAME",
                                             "CH_GAME_WON",
                                             "CH_GAME_WON_IN_A_ROW",
                                             "CH_GAME_SEND",
                                             "DONT_DIE_IN_CH_GAME",
                                             "DONT_DIE_IN_CH_GAME_IN_A_ROW",
                                             "UPGRADE_SHIELD_TO_LVL",
                                             "UPGRADE_WINGS_TO_LVL",
                                             "UPGRADE_SCORE_DOUBLER_TO_LVL",
                                             "UPGRADE_SNAIL_TO_LVL",
                                             "UPGRADE_ALL_POWER_UPS_TO_LVL"};

// A plain copy of one kind's counters, so that a single comparison covers all three and a failure
// shows them together. The defaulted operator compares member by member.
struct Counts {
    int total, lastGame, lastPeriod;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this operator when it prints a failed comparison; without it the values would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "(T " << c.total << ", LG " << c.lastGame << ", LP " << c.lastPeriod << ")";
}

// Asks te() on each call instead of keeping a reference, so it still works after ResetInstance has
// replaced the engine. The first call after a reset therefore also triggers the load.
Counts Of(TItems kind) {
    const TrackItem& item = TrackingEngine::te().GetTrackedItem(kind);
    return {item.Total, item.LastGame, item.LastPeriod};
}

// Writes the counters directly, without firing an event, to set up states in which the three
// differ freely. It replaces the old values and does not save.
void Set(TItems kind, Counts c) {
    TrackItem& item = TrackingEngine::te().GetTrackedItem(kind);
    item.Total = c.total;
    item.LastGame = c.lastGame;
    item.LastPeriod = c.lastPeriod;
}

TEST_F(TrackingEngineTest, TheRecordStartsWithThePeriodStartThenEveryKindInOrder) {
    TrackingEngine& te = TrackingEngine::te();
    Set(TItems::COINS, {812, 0, 40});
    // The engine took its period start when it was created, and the clock is read again here. The
    // texts match only because the test clock stands still in between.
    std::string expected = "{\"PST\":\"" + DateTime::UtcNow().ToBinaryText() + "\"";
    // The period start comes first, so each kind can begin with a comma. Kinds at zero are written
    // out too, and COINS has three different values to show which counter goes under which key.
    for (const std::string& name : KIND_NAMES) {
        expected += ",\"" + name + "\":";
        expected += name == "COINS" ? R"({"T":"812","LG":"0","LP":"40"})" : R"({"T":"0","LG":"0","LP":"0"})";
    }
    expected += "}";
    EXPECT_EQ(te.ToJson(), expected);
    te.Save();
    EXPECT_EQ(ReadRecord("file2"), expected);
    // Guards the name list above: a kind added to the enum but not to the list changes the size.
    EXPECT_EQ(TrackingEngine::GetEnumValues<TItems>().size(), KIND_NAMES.size());
}

TEST_F(TrackingEngineTest, EachEventCountsItsKinds) {
    struct Case {
        const char* event;
        // Takes the engine as a parameter because each case runs on a fresh one, which does not
        // exist yet when the table is built.
        std::function<void(TrackingEngine&)> fire;
        std::map<TItems, Counts> changed;  // every other kind stays at 0
    };
    // Several events count more than one kind: each power-up also raises COLLECT_POWER_UP, and
    // both crashes raise DIE. A score of 50 adds to all three SCORE counters but only to the run
    // counter of HIGHSCORE, whose other two hold best values and not sums.
    const std::vector<Case> cases = {
        {"coins collected", [](TrackingEngine& te) { te.CoinsCollected(3); }, {{TItems::COINS, {3, 3, 3}}}},
        {"gem collected", [](TrackingEngine& te) { te.GemCollected(1); }, {{TItems::GEMS, {1, 1, 1}}}},
        {"coins spent",
         [](TrackingEngine& te) { te.CoinsSpend(500); },
         {{TItems::SPEND_COINS, {500, 500, 500}}}},
        {"gems spent", [](TrackingEngine& te) { te.GemsSpend(2); }, {{TItems::SPEND_GEMS, {2, 2, 2}}}},
        {"daily letter",
         [](TrackingEngine& te) { te.DaillyLetterCollected(); },
         {{TItems::DAILY_LETTER, {1, 1, 1}}}},
        {"shield",
         [](TrackingEngine& te) { te.ShieldCollected(); },
         {{TItems::COLLECT_SHIELD, {1, 1, 1}}, {TItems::COLLECT_POWER_UP, {1, 1, 1}}}},
        {"wings",
         [](TrackingEngine& te) { te.WingsCollected(); },
         {{TItems::COLLECT_WINGS, {1, 1, 1}}, {TItems::COLLECT_POWER_UP, {1, 1, 1}}}},
        {"haste",
         [](TrackingEngine& te) { te.HasteCollected(); },
         {{TItems::COLLECT_HASTE, {1, 1, 1}}, {TItems::COLLECT_POWER_UP, {1, 1, 1}}}},
        {"snail",
         [](TrackingEngine& te) { te.SnailCollected(); },
         {{TItems::COLLECT_SNAIL, {1, 1, 1}}, {TItems::COLLECT_POWER_UP, {1, 1, 1}}}},
        {"score doubler",
         [](TrackingEngine& te) { te.ScoreDoublerCollected(); },
         {{TItems::COLLECT_SCORE_DOUBLER, {1, 1, 1}}, {TItems::COLLECT_POWER_UP, {1, 1, 1}}}},
        {"crash in line",
         [](TrackingEngine& te) { te.CrashInLine(); },
         {{TItems::DIE, {1, 1, 1}}, {TItems::CRASH_IN_LINE, {1, 1, 1}}}},
        {"crash in a moving tile",
         [](TrackingEngine& te) { te.CrashInDynTile(); },
         {{TItems::DIE, {1, 1, 1}}, {TItems::CRASH_IN_DYN_TILE, {1, 1, 1}}}},
        {"resurrect", [](TrackingEngine& te) { te.Resurrect(); }, {{TItems::RESURRECT, {1, 1, 1}}}},
        {"continue", [](TrackingEngine& te) { te.ContinueGame(); }, {{TItems::CONTINUE_GAME, {1, 1, 1}}}},
        {"score",
         [](TrackingEngine& te) { te.ScoreProgress(50); },
         {{TItems::SCORE, {50, 50, 50}}, {TItems::HIGHSCORE, {0, 50, 0}}}},
        {"new single-player run",
         [](TrackingEngine& te) { te.NewSPGame(); },
         {{TItems::NEW_SP_GAME, {1, 1, 1}}}},
        {"new challenge run", [](TrackingEngine& te) { te.NewCHGame(); }, {{TItems::NEW_CH_GAME, {1, 1, 1}}}},
        {"challenge sent",
         [](TrackingEngine& te) { te.SendChallenge(); },
         {{TItems::CH_GAME_SEND, {1, 1, 1}}}},
        {"daily challenge day 1",
         [](TrackingEngine& te) { te.DailyChallengeCompleted(1); },
         {{TItems::DAILY_CHALLENGE, {1, 1, 1}}, {TItems::DAILY_CHALLENGE_IN_A_ROW, {1, 1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Counters would otherwise add up from case to case. This gives zeros only because firing
        // an event does not save; a stored record would be loaded again.
        TrackingEngine::ResetInstance();
        c.fire(TrackingEngine::te());
        for (TItems kind : TrackingEngine::GetEnumValues<TItems>()) {
            auto it = c.changed.find(kind);
            // Kinds the case does not list are compared with zeros, so an event that raises one
            // too many is caught as well. The outer parentheses are needed because the macro would
            // split its arguments at the commas inside the braces.
            EXPECT_EQ(Of(kind), (it == c.changed.end() ? Counts{0, 0, 0} : it->second))
                << EnumUtils::Name(kind);
        }
    }
}

TEST_F(TrackingEngineTest, ABetterScoreRaisesTheBestValuesButNotTheRunCounter) {
    struct Case {
        Counts before;
        int score;
        Counts after;
    };
    // The two best values are compared separately. 500 beats the period's 300 but not the all-time
    // 800, so only the period changes; 900 raises both and 200 neither. The run counter stays at
    // 120 throughout.
    for (const Case& c : std::vector<Case>{
             {{800, 120, 300}, 500, {800, 120, 500}},
             {{800, 120, 300}, 900, {900, 120, 900}},
             {{800, 120, 300}, 200, {800, 120, 300}},
         }) {
        Set(TItems::HIGHSCORE, c.before);
        TrackingEngine::te().UpdateHighScore(c.score);
        EXPECT_EQ(Of(TItems::HIGHSCORE), c.after) << c.score;
    }
}

TEST_F(TrackingEngineTest, TheDailyStreakCountsDaysInARowWithinThePeriod) {
    struct Step {
        int day;
        int inARowPeriod;
        int completedTotal;
    };
    // Days 1, 2, 3; a new streak on day 1; the streak is capped at day 5 and later days still add one;
    // 0 breaks the row without counting a completion.
    const std::vector<Step> steps = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 1, 4},  {2, 2, 5}, {3, 3, 6},
                                     {4, 4, 7}, {5, 5, 8}, {5, 6, 9}, {5, 7, 10}, {0, 0, 10}};
    TrackingEngine& te = TrackingEngine::te();
    // The steps build on each other and cannot be reordered. Going from 3 back to day 1 restarts
    // the row at 1 while the completions go on to 4; the repeated day 5 takes the row from 5 to 6
    // and 7.
    for (const Step& s : steps) {
        te.DailyChallengeCompleted(s.day);
        SCOPED_TRACE("day " + std::to_string(s.day));
        EXPECT_EQ(Of(TItems::DAILY_CHALLENGE_IN_A_ROW).lastPeriod, s.inARowPeriod);
        EXPECT_EQ(Of(TItems::DAILY_CHALLENGE_IN_A_ROW).total, s.completedTotal);
        EXPECT_EQ(Of(TItems::DAILY_CHALLENGE).total, s.completedTotal);
    }
    // The run counter does not follow the row: it is 1 after ten completions, and the final day 0
    // does not clear it.
    EXPECT_EQ(Of(TItems::DAILY_CHALLENGE_IN_A_ROW).lastGame, 1);
}

TEST_F(TrackingEngineTest, AChallengeRunEndsWithTheRowsUpdatedTheRunClearedAndTheRecordSaved) {
    // The plain kinds and the in-a-row kinds start from the same values, so that a win moves them
    // alike and a loss shows the difference.
    const std::vector<TItems> won = {TItems::CH_GAME_WON, TItems::DONT_DIE_IN_CH_GAME};
    const std::vector<TItems> rows = {TItems::CH_GAME_WON_IN_A_ROW, TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW};
    TrackingEngine& te = TrackingEngine::te();
    for (TItems kind : won) Set(kind, {4, 0, 2});
    for (TItems kind : rows) Set(kind, {4, 0, 2});
    // Stands for the kinds that have nothing to do with challenges: their run counter must be
    // cleared at the end as well.
    te.CoinsCollected(10);

    te.ChallengeGameOver(true);
    // The win adds one to total and period, from 4 to 5 and from 2 to 3. The run counter is 0
    // because clearing comes after the update. That order matters: whether the player died is read
    // from the run's own counters, which would be empty if they were cleared first.
    for (TItems kind : won) EXPECT_EQ(Of(kind), (Counts{5, 0, 3})) << EnumUtils::Name(kind);
    for (TItems kind : rows) EXPECT_EQ(Of(kind), (Counts{5, 0, 3})) << EnumUtils::Name(kind);
    EXPECT_EQ(Of(TItems::COINS), (Counts{10, 0, 10}));
    // Equal texts show that the record was saved after the run counters were cleared, not before.
    EXPECT_EQ(ReadRecord("file2"), te.ToJson());

    // A lost challenge zeroes both in-a-row kinds, their all-time counters too.
    te.ChallengeGameOver(false);
    // A loss leaves the plain counters alone. DONT_DIE_IN_CH_GAME does not grow either, although
    // no crash was counted in this run.
    for (TItems kind : won) EXPECT_EQ(Of(kind), (Counts{5, 0, 3})) << EnumUtils::Name(kind);
    for (TItems kind : rows) EXPECT_EQ(Of(kind), (Counts{0, 0, 0})) << EnumUtils::Name(kind);
    EXPECT_EQ(ReadRecord("file2"), te.ToJson());
}

TEST_F(TrackingEngineTest, ASinglePlayerRunEndsWithEveryRunCounterClearedAndTheRecordSaved) {
    TrackingEngine& te = TrackingEngine::te();
    te.CoinsCollected(7);
    te.ScoreProgress(300);
    te.SPGameOver();
    EXPECT_EQ(Of(TItems::COINS), (Counts{7, 0, 7}));
    EXPECT_EQ(Of(TItems::SCORE), (Counts{300, 0, 300}));
    // The 300 points were only in the run counter of HIGHSCORE. Ending the run clears them without
    // turning them into a best score; that takes a call to UpdateHighScore.
    EXPECT_EQ(Of(TItems::HIGHSCORE), (Counts{0, 0, 0}));
    EXPECT_EQ(ReadRecord("file2"), te.ToJson());
}

TEST_F(TrackingEngineTest, ARestartKeepsTotalsAndPeriodButNeverARun) {
    TrackingEngine& te = TrackingEngine::te();
    te.CoinsCollected(7);
    te.CrashInLine();
    te.Save();  // as if the game stopped in the middle of a run
    // The engine is replaced from here on, so the checks below go through te() again and not
    // through the reference taken at the start.
    TrackingEngine::ResetInstance();
    // Moves the clock on, so that a period start read from the record can be told apart from one
    // newly taken from the current time.
    DateTime::AdvanceClockForTests(3 * DateTime::TICKS_PER_DAY);

    EXPECT_EQ(Of(TItems::COINS), (Counts{7, 0, 7}));
    EXPECT_EQ(Of(TItems::DIE), (Counts{1, 0, 1}));
    // The stored start of the period comes back as its midnight.
    EXPECT_EQ(TrackingEngine::te().periodStartedTime, DateTime(2024, 3, 5));
}

TEST_F(TrackingEngineTest, AKindMissingFromTheRecordLoadsAsZeros) {
    // Each entry is incomplete in its own way: SCORE has only a total, DIE is a string where an
    // object belongs, GEMS is an empty object, and other kinds are absent. One bad entry must not
    // cost the others their values. The run counter of 3 is dropped, as on any load.
    WriteRecord("file2", R"({"PST":"5250000000000000000","COINS":{"T":"812","LG":"3","LP":"40"},)"
                         R"("SCORE":{"T":"9"},"DIE":"5","GEMS":{}})");
    EXPECT_EQ(Of(TItems::COINS), (Counts{812, 0, 40}));
    EXPECT_EQ(Of(TItems::SCORE), (Counts{9, 0, 0}));
    for (TItems kind : {TItems::GEMS, TItems::DIE, TItems::HIGHSCORE, TItems::UPGRADE_ALL_POWER_UPS_TO_LVL})
        EXPECT_EQ(Of(kind), (Counts{0, 0, 0})) << EnumUtils::Name(kind);
}

TEST_F(TrackingEngineTest, AnUnreadableRecordStartsFromZeroAndIsReplacedAtTheNextSave) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool logged;
    };
    // A missing file and one that does not decrypt start from zero without this log line. It is
    // written only when text was obtained but is cut off or not an object.
    for (const Case& c : std::vector<Case>{
             {"no file", [] {}, false},
             {"does not decrypt", [this] { WriteRawFile("file2", "bm90IGEgY2lwaGVyIHRleHQ="); }, false},
             {"cut off", [this] { WriteRecord("file2", R"({"PST":"1","COINS":{"T":"8)"); }, true},
             {"not an object", [this] { WriteRecord("file2", "812"); }, true},
         }) {
        SCOPED_TRACE(c.what);
        TrackingEngine::ResetInstance();
        // The end of each case saves a valid record, which the next case would load. The folder is
        // emptied after the old engine is dropped and before the new one is created.
        std::filesystem::remove_all(folder / IOUtils::DIR);
        // Starts the log afresh for each case, so that a line from an earlier one cannot satisfy
        // the check below.
        Debug::Reset();
        Debug::Capture();
        c.store();
        TrackingEngine& te = TrackingEngine::te();
        for (TItems kind : TrackingEngine::GetEnumValues<TItems>()) EXPECT_EQ(Of(kind), (Counts{0, 0, 0}));
        EXPECT_EQ(te.periodStartedTime, DateTime::UtcNow());
        EXPECT_EQ(Debug::Contains("tracking record is not readable"), c.logged);
        // Ending a run is enough to save. The file then reads back as a complete record, whatever
        // was in it before.
        te.SPGameOver();
        EXPECT_EQ(ReadRecord("file2"), te.ToJson());
    }
}

TEST_F(TrackingEngineTest, ANewPeriodClearsRunAndPeriodCountersAndResetClearsEverything) {
    TrackingEngine& te = TrackingEngine::te();
    // An old date makes the change visible: the engine was created at the current test time, so
    // without it the check below would pass even if the period start were left alone.
    te.periodStartedTime = DateTime(2020, 1, 1);
    te.CoinsCollected(7);
    te.StartNewPeriod();
    EXPECT_EQ(Of(TItems::COINS), (Counts{7, 0, 0}));
    EXPECT_EQ(te.periodStartedTime, DateTime::UtcNow());

    te.periodStartedTime = DateTime(2020, 1, 1);
    te.CoinsCollected(2);
    // Unlike a new period, which kept the total of 7, this clears the total as well.
    te.Reset();
    EXPECT_EQ(Of(TItems::COINS), (Counts{0, 0, 0}));
    EXPECT_EQ(te.periodStartedTime, DateTime::UtcNow());
}

TEST_F(TrackingEngineTest, DontDieAndGameWonRows) {
    TrackingEngine& te = TrackingEngine::te();
    // Called directly, without ending the run, so the run counter stays visible. Each call without
    // a death in the run adds one to all three counters.
    te.UpdateDontDie(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW);
    te.UpdateDontDie(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW);
    EXPECT_EQ(Of(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW), (Counts{2, 2, 2}));
    // The crash sets the run counter of DIE, and the next call then resets the whole row from 2 to
    // 0 instead of adding to it.
    te.CrashInLine();
    te.UpdateDontDie(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW);
    EXPECT_EQ(Of(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW), (Counts{0, 0, 0}));

    te.UpdateGameWonTI(TItems::CH_GAME_WON, TItems::CH_GAME_WON_IN_A_ROW, true);
    EXPECT_EQ(Of(TItems::CH_GAME_WON), (Counts{1, 1, 1}));
    EXPECT_EQ(Of(TItems::CH_GAME_WON_IN_A_ROW), (Counts{1, 1, 1}));
    // A lost game zeroes only the row; the games won before it stay counted.
    te.UpdateGameWonTI(TItems::CH_GAME_WON, TItems::CH_GAME_WON_IN_A_ROW, false);
    EXPECT_EQ(Of(TItems::CH_GAME_WON), (Counts{1, 1, 1}));
    EXPECT_EQ(Of(TItems::CH_GAME_WON_IN_A_ROW), (Counts{0, 0, 0}));
}

TEST_F(TrackingEngineTest, HasWonMeansTheWinningHalf) {
    struct Case {
        int pos, players;
        bool won;
    };
    // Places count from 0, and a win needs a place below half the number of players, rounded down.
    // With 5 players the limit is 2, so place 1 wins and place 2 does not; with a single player it
    // is 0 and nobody wins.
    for (const Case& c : std::vector<Case>{{1, 5, true},
                                           {2, 5, false},
                                           {0, 1, false},
                                           {0, 2, true},
                                           {1, 2, false},
                                           {3, 8, true},
                                           {4, 8, false}}) {
        EXPECT_EQ(TrackingEngine::HasWon(c.pos, c.players), c.won) << c.pos << " of " << c.players;
    }
}

TEST_F(TrackingEngineTest, NounsAreSingularForOneAndPluralOtherwise) {
    struct Case {
        TItems kind;
        int count;
        const char* text;  // the test table's texts are their keys
    };
    // Only a count of 1 takes the singular; 0 takes the plural. Collecting and spending share a
    // noun. SCORE and the in-a-row row for not dying use one form even for 1, and DIE and
    // CONTINUE_GAME have no noun, so their own name comes back.
    for (const Case& c : std::vector<Case>{
             {TItems::COINS, 1, "coin"},
             {TItems::COINS, 0, "coins"},
             {TItems::COINS, 2, "coins"},
             {TItems::SPEND_COINS, 200, "coins"},
             {TItems::SPEND_GEMS, 1, "gem"},
             {TItems::GEMS, 3, "gems"},
             {TItems::DAILY_CHALLENGE_IN_A_ROW, 2, "daily_challenges"},
             {TItems::DAILY_LETTER, 1, "daily_letter"},
             {TItems::COLLECT_SCORE_DOUBLER, 5, "score_doubler_pus"},
             {TItems::COLLECT_POWER_UP, 1, "power_up"},
             {TItems::SCORE, 200, "score_lc"},
             {TItems::HIGHSCORE, 1, "highscore_lc"},
             {TItems::CH_GAME_WON, 1, "ch_game_won"},
             {TItems::CH_GAME_WON, 4, "ch_games_won"},
             {TItems::CH_GAME_WON_IN_A_ROW, 3, "ch_games_won_in_a_row"},
             {TItems::CH_GAME_SEND, 3, "challenges_sent"},
             {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 1, "dont_die_in_ch_games_in_a_row"},
             {TItems::UPGRADE_ALL_POWER_UPS_TO_LVL, 2, "upgrade_all_powers_to_lvl"},
             {TItems::DIE, 1, "DIE"},
             {TItems::CONTINUE_GAME, 3, "CONTINUE_GAME"},
         }) {
        EXPECT_EQ(TrackingEngine::GetI18nStringForTItem(c.kind, c.count), c.text)
            << EnumUtils::Name(c.kind) << " x" << c.count;
    }
}

TEST_F(TrackingEngineTest, KindsAreFoundByNameIgnoringCase) {
    EXPECT_EQ(TrackingEngine::FromString<TItems>("collect_power_up"), TItems::COLLECT_POWER_UP);
    EXPECT_EQ(TrackingEngine::FromString<TItems>("Upgrade_All_Power_Ups_To_Lvl"),
              TItems::UPGRADE_ALL_POWER_UPS_TO_LVL);
    // Case is ignored but the whole name must match: the tail of COLLECT_HASTE is not enough and
    // raises an error.
    EXPECT_THROW(TrackingEngine::FromString<TItems>("HASTE"), ArgumentError);
}

}  // namespace
