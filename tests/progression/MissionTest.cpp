/*
 * Checks missions, the text formatting they show and the record they are stored as. A mission
 * holds a kind, a one-run flag and a target; the tests feed events to the shared TrackingEngine,
 * then call Update, which pulls the matching counter into Progress and reports completion. Text
 * and record are compared as exact strings, so a change in wording, key order or quoting breaks
 * them. The placeholder table at the end needs neither missions nor tracking.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "engine/Json.h"
#include "progression/Mission.h"
#include "progression/NotSupportedTypeException.h"
#include "progression/TextFormat.h"
#include "progression/TrackingEngine.h"

namespace {

using MissionTest = EconomyTest;

// A parse error is reported with EXPECT rather than ASSERT, because an ASSERT cannot be used in a
// function that returns a value. The test is marked as failed, but goes on with whatever value the
// parser left.
JsonValue Parse(const std::string& text) {
    JsonParseResult parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.value;
}

TEST_F(MissionTest, ProgressOfASetMissionShowsWhatIsLeft) {
    // The coins are counted before the mission exists and still count towards it: a mission that
    // is not limited to one run takes no starting value to subtract.
    TrackingEngine::te().CoinsCollected(12);
    Mission mission(TItems::COINS, false, 30);
    EXPECT_FALSE(mission.Update());
    EXPECT_EQ(mission.Progress, 12);
    EXPECT_EQ(mission.GetI18NText(), "collect(30,coins). left(18)");

    // 12 + 18 reaches the target of 30 exactly, which is enough to complete. The text then loses
    // its "left" part, which had shown 30 - 12 = 18.
    TrackingEngine::te().CoinsCollected(18);
    EXPECT_TRUE(mission.Update());
    EXPECT_TRUE(mission.IsComplete);
    EXPECT_EQ(mission.GetI18NText(), "collect(30,coins)");
    // Complete once: later updates neither complete it again nor move its progress.
    TrackingEngine::te().StartNewPeriod();
    EXPECT_FALSE(mission.Update());
    EXPECT_EQ(mission.Progress, 30);
}

TEST_F(MissionTest, ProgressIsCappedAtTheTarget) {
    // The counter overshoots the target by 15. Progress must stop at 30, since the remaining
    // amount is worked out from it.
    TrackingEngine::te().CoinsCollected(45);
    Mission mission(TItems::COINS, false, 30);
    EXPECT_TRUE(mission.Update());
    EXPECT_EQ(mission.Progress, 30);
}

TEST_F(MissionTest, AOneRunMissionCountsTheRunAndStartsAgainWhenTheRunEnds) {
    TrackingEngine& te = TrackingEngine::te();
    // This shield must not count: the end of its run clears the run counter, so the mission below
    // starts from 0 and reads 1 after the next shield, not 2.
    te.ShieldCollected();  // an earlier run
    te.SPGameOver();
    Mission mission(TItems::COLLECT_SHIELD, true, 2);
    te.ShieldCollected();
    EXPECT_FALSE(mission.Update());
    EXPECT_EQ(mission.Progress, 1);

    // Only the engine is told that the run ended. The following Update reads the cleared run
    // counter, so the progress of an incomplete one-run mission can go down, here from 1 to 0.
    te.SPGameOver();
    EXPECT_FALSE(mission.Update());
    EXPECT_EQ(mission.Progress, 0);

    te.ShieldCollected();
    te.ShieldCollected();
    EXPECT_TRUE(mission.Update());
    te.SPGameOver();
    mission.GameOver();
    EXPECT_EQ(mission.Progress, 2) << "a complete mission keeps its progress";
}

TEST_F(MissionTest, GameOverClearsOnlyIncompleteOneRunMissions) {
    struct Case {
        bool isInOneRun, isComplete;
        int progressAfter;
    };
    // Of the three combinations only one-run and incomplete loses its 4. A mission spanning
    // several runs keeps its progress, and so does a completed one.
    for (const Case& c : std::vector<Case>{{true, false, 0}, {false, false, 4}, {true, true, 4}}) {
        Mission mission(TItems::COINS, c.isInOneRun, 10);
        mission.Progress = 4;
        mission.IsComplete = c.isComplete;
        mission.GameOver();
        EXPECT_EQ(mission.Progress, c.progressAfter) << c.isInOneRun << c.isComplete;
    }
}

TEST_F(MissionTest, EveryKindOfTheCatalogueHasItsText) {
    struct Case {
        TItems kind;
        bool isInOneRun;
        int ammount;
        const char* text;
    };
    // The nouns follow the amount: 1 gives "gem", 3 gives "daily_letters". The one-run flag
    // changes the text only for some kinds: spending gems reads the same as without it, and the
    // high score text leaves out even its amount. CONTINUE_GAME has three forms, for one, for
    // several and for one run.
    const std::vector<Case> cases = {
        {TItems::COINS, false, 30, "collect(30,coins)"},
        {TItems::COINS, true, 70, "collect_in_one_run(70,coins)"},
        {TItems::GEMS, true, 1, "collect_in_one_run(1,gem)"},
        {TItems::DAILY_LETTER, false, 3, "collect(3,daily_letters)"},
        {TItems::SPEND_COINS, false, 200, "spend(200,coins)"},
        {TItems::SPEND_GEMS, true, 10, "spend(10,gems)"},
        {TItems::DAILY_CHALLENGE, false, 1, "complete(1,daily_challenge)"},
        {TItems::DAILY_CHALLENGE, true, 5, "complete_in_one_run(5,daily_challenges)"},
        {TItems::DAILY_CHALLENGE_IN_A_ROW, false, 2, "complete_days_in_a_row(daily_challenges,2)"},
        {TItems::COLLECT_SHIELD, true, 2, "pick_up_in_one_run(2,shield_pus)"},
        {TItems::COLLECT_WINGS, false, 3, "pick_up(3,wings_pus)"},
        {TItems::COLLECT_SNAIL, false, 1, "pick_up(1,snail_pu)"},
        {TItems::COLLECT_SCORE_DOUBLER, true, 3, "pick_up_in_one_run(3,score_doubler_pus)"},
        {TItems::COLLECT_POWER_UP, false, 2, "pick_up(2,power_ups)"},
        {TItems::SCORE, false, 200, "make_score_points(200)"},
        {TItems::SCORE, true, 10000, "make_score_points_in_one_run(10000)"},
        {TItems::HIGHSCORE, true, 4322, "beat_the_highscore"},
        {TItems::NEW_SP_GAME, false, 3, "play(3,new_sp_games)"},
        {TItems::NEW_CH_GAME, false, 1, "play(1,new_ch_game)"},
        {TItems::CONTINUE_GAME, false, 1, "continue_game"},
        {TItems::CONTINUE_GAME, false, 3, "continue_games(3)"},
        {TItems::CONTINUE_GAME, true, 4, "continue_game_in_one_run(4)"},
        {TItems::CH_GAME_WON, false, 1, "win_a_game(1,ch_game_won)"},
        {TItems::CH_GAME_WON_IN_A_ROW, false, 3, "win_games_in_a_row(3,ch_games_won_in_a_row)"},
        {TItems::CH_GAME_SEND, false, 1, "send(1,challenge_sent)"},
        {TItems::DONT_DIE_IN_CH_GAME, false, 2, "don_die(2,dont_die_in_ch_games)"},
        {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, false, 2, "don_die_in_a_row(2,dont_die_in_ch_games_in_a_row)"},
        {TItems::UPGRADE_WINGS_TO_LVL, false, 3, "upgrade(3,upgrade_wings_to_lvl)"},
    };
    for (const Case& c : cases) {
        Mission mission(c.kind, c.isInOneRun, c.ammount);
        EXPECT_EQ(mission.GetMissionText(), c.text) << EnumUtils::Name(c.kind);
    }
}

TEST_F(MissionTest, KindsWithoutATextRaiseNotSupportedType) {
    for (TItems kind : {TItems::COLLECT_HASTE, TItems::DIE, TItems::CRASH_IN_LINE, TItems::CRASH_IN_DYN_TILE,
                        TItems::RESURRECT}) {
        // Built outside the try block, because creating a mission of such a kind is allowed; only
        // asking for its text raises the error.
        Mission mission(kind, false, 1);
        try {
            mission.GetI18NText();
            // Without this line a kind that raises nothing would pass unnoticed, as the check in
            // the handler would not run.
            ADD_FAILURE() << "no error for " << EnumUtils::Name(kind);
        } catch (const NotSupportedTypeException& e) {
            EXPECT_EQ(e.what(), std::string(EnumUtils::Name(kind)));
        }
    }
}

TEST_F(MissionTest, TheRecordTextIsExact) {
    struct Case {
        Mission mission;
        const char* record;
    };
    // The missions are brought into their state first, because each table row below stores its own
    // copy.
    Mission collecting(TItems::COINS, false, 30);
    collecting.Progress = 12;
    Mission oneRun(TItems::COLLECT_SHIELD, true, 2);
    oneRun.Progress = 1;
    Mission done(TItems::SCORE, true, 200);
    done.Complete();
    // Numbers and flags are written as quoted strings. The one-run shield mission has progress 1
    // but writes 0, since a run does not outlive the session.
    for (const Case& c : std::vector<Case>{
             {collecting, R"({"T":"COINS","IOR":"false","A":"30","IC":"false","P":"12"})"},
             {oneRun, R"({"T":"COLLECT_SHIELD","IOR":"true","A":"2","IC":"false","P":"0"})"},
             {done, R"({"T":"SCORE","IOR":"true","A":"200","IC":"true","P":"0"})"},
         }) {
        EXPECT_EQ(c.mission.ToJson(), c.record);
    }
}

TEST_F(MissionTest, ARecordReadsBackWithOneRunProgressStartingAgain) {
    struct Case {
        const char* record;
        TItems kind;
        bool isInOneRun;
        int ammount;
        bool isComplete;
        int progress;
    };
    // The second row gives its kind in lower case and stores 1, which is dropped because the
    // mission is one-run and incomplete. The third stores 0 but is complete, so its progress comes
    // back as the target, 200.
    for (const Case& c : std::vector<Case>{
             {R"({"T":"COINS","IOR":"false","A":"30","IC":"false","P":"12"})", TItems::COINS, false, 30,
              false, 12},
             {R"({"T":"collect_shield","IOR":"true","A":"2","IC":"false","P":"1"})", TItems::COLLECT_SHIELD,
              true, 2, false, 0},
             {R"({"T":"SCORE","IOR":"true","A":"200","IC":"true","P":"0"})", TItems::SCORE, true, 200, true,
              200},
             {R"({"T":"GEMS","IOR":"false","A":"3","IC":"true","P":"3"})", TItems::GEMS, false, 3, true, 3},
         }) {
        SCOPED_TRACE(c.record);
        Mission mission(Parse(c.record));
        EXPECT_EQ(mission.Type, c.kind);
        EXPECT_EQ(mission.IsInOneRun, c.isInOneRun);
        EXPECT_EQ(mission.Ammount, c.ammount);
        EXPECT_EQ(mission.IsComplete, c.isComplete);
        EXPECT_EQ(mission.Progress, c.progress);
    }
    // A kind name that is not in the enum is refused with an error instead of falling back to some
    // default kind.
    EXPECT_THROW(Mission(Parse(R"({"T":"FLY","IOR":"false","A":"3","IC":"false","P":"0"})")), ArgumentError);
}

TEST(TextFormatTest, PlaceholdersTakeTheirArguments) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Two arguments are passed, so {2} has no value and stays as written, like {x} and a lone
    // brace. Doubled braces come out as single ones and keep the 0 between them from being
    // replaced. An argument may be used twice or out of order.
    for (const Case& c : std::vector<Case>{
             {"Collect {0} {1}", "Collect 30 coins"},
             {"{1}: {0}{0}", "coins: 3030"},
             {"{{0}} stays", "{0} stays"},
             {"{2} and {x} and {", "{2} and {x} and {"},
             {"no placeholder", "no placeholder"},
         }) {
        EXPECT_EQ(FormatText(c.format, {"30", "coins"}), c.expected) << c.format;
    }
}

}  // namespace
