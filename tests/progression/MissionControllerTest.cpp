/*
 * Drives a MissionController through whole missions: loading its record, counting progress,
 * completing sets and skipping for coins. Play is simulated by calls on the TrackingEngine; the
 * controller sees them at its next Update, then reports through the callbacks that Create
 * installs. Tests that begin in a given state write the "file3" record or the stored wallet before
 * calling Create, because the controller reads its record when it is built. The wallet and the
 * tracking engine are shared singletons, so their counts carry over between controllers within one
 * test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EconomyFixture.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/TrackingEngine.h"
#include "storage/SecurePrefs.h"

namespace {

// A mission controller wired the way the run controller wires it: completions and skips are recorded,
// and a completed set credits its gems.
class MissionControllerTest : public EconomyTest {
  protected:
    std::unique_ptr<MissionController> Create() {
        auto controller = std::make_unique<MissionController>();
        controller->missionCompleted = [this](int num) {
            events.push_back("completed " + std::to_string(num));
        };
        controller->missionSkipped = [this](int num) { events.push_back("skipped " + std::to_string(num)); };
        // The callback lives inside the controller, so it holds a raw pointer to it rather than
        // ownership. The set number is read when the callback fires, and by then the controller
        // has moved on: finishing set 3 records "set completed, now 4".
        controller->missionSetCompleted = [this, c = controller.get()] {
            events.push_back("set completed, now " + std::to_string(c->GetCurrentMissionSet()));
            CurrencyController::cc().CreditGems(MissionController::GEMS_ON_SET_COMPLETE);
        };
        return controller;
    }

    // Builds one mission entry as the controller writes it: numbers and booleans are quoted
    // strings too. The member order matters, because tests compare whole records as text.
    static std::string MissionRecord(const char* kind, bool run, int ammount, bool complete,
                                     int progress = 0) {
        return std::string(R"({"T":")") + kind + R"(","IOR":")" + (run ? "true" : "false") + R"(","A":")" +
               std::to_string(ammount) + R"(","IC":")" + (complete ? "true" : "false") + R"(","P":")" +
               std::to_string(progress) + R"("})";
    }

    // Wraps entries into a full record. The caller joins the missions with commas; the brackets
    // are added here.
    static std::string SetRecord(int set, const std::string& missions, const char* enabled = "true",
                                 int skipped = 0) {
        return R"({"CMS":")" + std::to_string(set) + R"(","ME":")" + enabled + R"(","SM":")" +
               std::to_string(skipped) + R"(","M":[)" + missions + "]}";
    }

    static void ExpectMission(const Mission& m, TItems type, int ammount, bool isInOneRun) {
        EXPECT_EQ(m.Type, type);
        EXPECT_EQ(m.Ammount, ammount);
        EXPECT_EQ(m.IsInOneRun, isInOneRun);
    }

    // Callbacks in the order they fired, so a test can check their sequence as well as their
    // number.
    std::vector<std::string> events;
};

// The exact text of an untouched set 0, compared character by character with both ToJson and the
// stored file.
const std::string SET_0_RECORD =
    R"({"CMS":"0","ME":"true","SM":"0","M":[{"T":"COINS","IOR":"false","A":"30","IC":"false","P":"0"},)"
    R"({"T":"SCORE","IOR":"false","A":"200","IC":"false","P":"0"},)"
    R"({"T":"COLLECT_POWER_UP","IOR":"false","A":"2","IC":"false","P":"0"}]})";

TEST_F(MissionControllerTest, FirstStartIsSetZeroStoredAtTheNextSave) {
    auto missions = Create();
    EXPECT_EQ(missions->GetCurrentMissionSet(), 0);
    EXPECT_EQ(missions->skippedMissions, 0);
    EXPECT_TRUE(missions->AreMissionsEnabled());
    ExpectMission(missions->GetCurrentMission(0), TItems::COINS, 30, false);
    ExpectMission(missions->GetCurrentMission(1), TItems::SCORE, 200, false);
    ExpectMission(missions->GetCurrentMission(2), TItems::COLLECT_POWER_UP, 2, false);
    // Building the controller writes nothing; the record appears with the explicit Save.
    EXPECT_EQ(ReadRecord("file3"), "<none>");
    missions->Save();
    EXPECT_EQ(ReadRecord("file3"), SET_0_RECORD);
}

TEST_F(MissionControllerTest, TheStoredSetReadsBackAsItWasWritten) {
    // The second mission is complete with a progress of 0, and the first is open at 120 of 200.
    // Both survive the round trip, so the completion flag is read on its own and not worked out
    // from the progress.
    const std::string record = SetRecord(4,
                                         MissionRecord("SPEND_COINS", false, 200, false, 120) + "," +
                                             MissionRecord("SCORE", true, 200, true) + "," +
                                             MissionRecord("COLLECT_SNAIL", true, 2, false),
                                         "true", 1);
    WriteRecord("file3", record);
    auto missions = Create();
    EXPECT_EQ(missions->GetCurrentMissionSet(), 4);
    EXPECT_EQ(missions->skippedMissions, 1);
    EXPECT_EQ(missions->GetCurrentMission(0).Progress, 120);
    EXPECT_TRUE(missions->GetCurrentMission(1).IsComplete);
    EXPECT_EQ(missions->ToJson(), record);
}

TEST_F(MissionControllerTest, AMissingOrUnreadableRecordStartsAtSetZeroAndIsReplacedAtTheNextSave) {
    struct Case {
        const char* what;
        std::function<void()> store;
    };
    // Each case breaks at a different stage: finding the file, decrypting it, or parsing the plain
    // text. All of them must end in the same fresh set 0.
    for (const Case& c : std::vector<Case>{
             {"no file", [] {}},
             {"does not decrypt", [this] { WriteRawFile("file3", "bm90IGEgY2lwaGVyIHRleHQ="); }},
             {"blank", [this] { WriteRecord("file3", " \n "); }},
             {"cut off",
              [this] { WriteRecord("file3", R"({"CMS":"4","ME":"true","SM":"1","M":[{"T":"CO)"); }},
             {"not an object", [this] { WriteRecord("file3", "[]"); }},
         }) {
        SCOPED_TRACE(c.what);
        // Removes the record saved by the previous case; otherwise that one would be loaded where
        // a case stores nothing.
        std::filesystem::remove_all(folder / IOUtils::DIR);
        c.store();
        auto missions = Create();
        EXPECT_EQ(missions->ToJson(), SET_0_RECORD);
        // The bad record is overwritten by a normal save, so the next start reads a good one.
        missions->Save();
        EXPECT_EQ(ReadRecord("file3"), SET_0_RECORD);
    }
}

TEST_F(MissionControllerTest, MissingPartsOfTheRecordFallBackOneByOne) {
    // A HIGHSCORE mission from the catalogue, such as the first of set 3, takes its target from
    // the profile, so one has to exist.
    MakeProfile(50);
    struct Case {
        const char* what;
        std::string record;
        int set;
        TItems third;
        int thirdAmmount;
    };
    // The third mission is the one checked. In set 2 it has the catalogue index 3 * 2 + 2 = 8,
    // which is COLLECT_WINGS 3; in set 3 it is index 11, CONTINUE_GAME 3. The set number itself is
    // kept in each case.
    for (const Case& c : std::vector<Case>{
             // The third mission comes from the catalogue of the stored set.
             {"two missions",
              SetRecord(2, MissionRecord("DAILY_CHALLENGE", false, 1, true, 1) + "," +
                               MissionRecord("COLLECT_SHIELD", true, 2, false)),
              2, TItems::COLLECT_WINGS, 3},
             {"a kind this version does not know",
              SetRecord(3, MissionRecord("HIGHSCORE", true, 40, false) + "," +
                               MissionRecord("CH_GAME_SEND", false, 1, false) + "," +
                               MissionRecord("TELEPORT", false, 3, false)),
              3, TItems::CONTINUE_GAME, 3},
             // Only an explicit "false" switches missions off.
             {"no ME member",
              R"({"CMS":"1","SM":"0","M":[)" + MissionRecord("GEMS", false, 3, false) + "," +
                  MissionRecord("DAILY_LETTER", false, 3, false) + "," +
                  MissionRecord("NEW_SP_GAME", false, 3, false) + "]}",
              1, TItems::NEW_SP_GAME, 3},
         }) {
        SCOPED_TRACE(c.what);
        WriteRecord("file3", c.record);
        auto missions = Create();
        EXPECT_EQ(missions->GetCurrentMissionSet(), c.set);
        EXPECT_TRUE(missions->AreMissionsEnabled());
        ExpectMission(missions->GetCurrentMission(2), c.third, c.thirdAmmount, false);
    }
}

TEST_F(MissionControllerTest, MissionsSwitchedOffRestartAtSetZeroWithEveryCounterCleared) {
    // Leaves counts behind, so that the check for zero at the end has something to prove.
    TrackingEngine::te().CoinsCollected(40);
    TrackingEngine::te().SPGameOver();
    // The record is well formed and far along, at set 5 with three skips. Its "false" alone makes
    // the controller drop it, skips included.
    WriteRecord("file3", SetRecord(5,
                                   MissionRecord("SPEND_GEMS", false, 10, true, 10) + "," +
                                       MissionRecord("NEW_CH_GAME", false, 2, false, 1) + "," +
                                       MissionRecord("CH_GAME_WON", false, 1, false),
                                   "false", 3));
    auto missions = Create();
    EXPECT_TRUE(Debug::Contains("missions not enable, so reset them, also reset the tracking engine!"));
    EXPECT_EQ(missions->ToJson(), SET_0_RECORD);
    // Goes through every kind, not just coins. One sum covers the three counters because none of
    // them goes below zero.
    for (TItems kind : TrackingEngine::GetEnumValues<TItems>()) {
        const TrackItem& item = TrackingEngine::te().GetTrackedItem(kind);
        EXPECT_EQ(item.Total + item.LastGame + item.LastPeriod, 0) << EnumUtils::Name(kind);
    }
}

TEST_F(MissionControllerTest, OneRunProgressIsZeroAgainAfterTheRunEnds) {
    // The second mission counts within one run and the third across runs. The targets of 2 and 3
    // stay out of reach, so a single pickup of each changes progress without completing anything.
    WriteRecord("file3", SetRecord(2, MissionRecord("DAILY_CHALLENGE", false, 1, false) + "," +
                                          MissionRecord("COLLECT_SHIELD", true, 2, false) + "," +
                                          MissionRecord("COLLECT_WINGS", false, 3, false)));
    auto missions = Create();
    TrackingEngine& te = TrackingEngine::te();
    te.ShieldCollected();
    te.WingsCollected();
    missions->Update();
    EXPECT_EQ(missions->GetCurrentMission(1).Progress, 1);
    EXPECT_EQ(missions->GetCurrentMission(2).Progress, 1);
    // Ending the run clears the one-run progress at the next Update, while the other mission keeps
    // its 1.
    te.SPGameOver();
    missions->Update();
    EXPECT_EQ(missions->GetCurrentMission(1).Progress, 0);
    EXPECT_EQ(missions->GetCurrentMission(2).Progress, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(MissionControllerTest, ASetCompletedMidRunStartsTheNextAtOnceCountingFromThatMoment) {
    MakeProfile(100);
    // The second mission is already complete, the third lacks one continue, and the first needs
    // 101 points in a run, one more than the best score of 100.
    WriteRecord("file3", SetRecord(3, MissionRecord("HIGHSCORE", true, 101, false) + "," +
                                          MissionRecord("CH_GAME_SEND", false, 1, true, 1) + "," +
                                          MissionRecord("CONTINUE_GAME", false, 3, false, 2)));
    auto missions = Create();
    int gems = CurrencyController::cc().Gems();
    TrackingEngine& te = TrackingEngine::te();
    // Three continues are enough for the third mission, while 60 points are short of 101. The
    // first Update therefore completes mission 2 alone, and the set stays at 3.
    for (int i = 0; i < 3; ++i) te.ContinueGame();
    te.SnailCollected();
    te.ScoreProgress(60);
    missions->Update();
    EXPECT_EQ(events, (std::vector<std::string>{"completed 2"}));
    EXPECT_EQ(missions->GetCurrentMissionSet(), 3);

    te.ScoreProgress(41);  // 101 in this run: the best score is beaten
    missions->Update();
    EXPECT_EQ(events, (std::vector<std::string>{"completed 2", "completed 0", "set completed, now 4"}));
    // The 12 gems come from the set callback in Create, which runs within the Update that finished
    // the set.
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + 12);
    ExpectMission(missions->GetCurrentMission(0), TItems::SPEND_COINS, 200, false);
    ExpectMission(missions->GetCurrentMission(1), TItems::SCORE, 200, true);
    ExpectMission(missions->GetCurrentMission(2), TItems::COLLECT_SNAIL, 2, true);

    // The run goes on: set 4 sees only what happens from now on, not the 101 points and the snail before.
    te.ScoreProgress(150);
    te.SnailCollected();
    missions->Update();
    // Had the whole run counted, the score would be 101 + 150 = 251 and the mission would already
    // be done at 200. The same goes for the snails: 2 in the run, but 1 since the set began.
    EXPECT_EQ(missions->GetCurrentMission(1).Progress, 150);
    EXPECT_EQ(missions->GetCurrentMission(2).Progress, 1);
    // 150 + 50 reaches the target of 200 exactly, and reaching it is enough.
    te.ScoreProgress(50);
    missions->Update();
    EXPECT_TRUE(missions->GetCurrentMission(1).IsComplete);
    EXPECT_EQ(events.back(), "completed 1");
}

TEST_F(MissionControllerTest, SetFortyRepeatsSetTwenty) {
    // All three missions are stored as complete, so the first Update moves straight on to set 40
    // without any play.
    WriteRecord("file3", SetRecord(39, MissionRecord("GEMS", false, 100, true, 100) + "," +
                                           MissionRecord("COLLECT_SHIELD", true, 5, true) + "," +
                                           MissionRecord("HIGHSCORE", true, 1, true)));
    auto missions = Create();
    missions->Update();
    EXPECT_EQ(missions->GetCurrentMissionSet(), 40);
    ExpectMission(missions->GetCurrentMission(0), TItems::DAILY_CHALLENGE, 7, false);
    ExpectMission(missions->GetCurrentMission(1), TItems::COLLECT_SNAIL, 5, true);
    ExpectMission(missions->GetCurrentMission(2), TItems::DONT_DIE_IN_CH_GAME, 3, false);
    // Set 40 begins at index 3 * 40 = 120, which the factory maps to 60 = 3 * 20, the start of set
    // 20. Its last mission goes from 122 to 62 in the same way.
    EXPECT_TRUE(Debug::Contains("i: 120 is too big, so transform it to: 60"));
    EXPECT_TRUE(Debug::Contains("i: 122 is too big, so transform it to: 62"));
}

TEST_F(MissionControllerTest, SkipPricesRiseToThirtyFiveHundred) {
    // The position is the number of skips already made: the first skip costs 500, the fourth 1000,
    // and from the tenth on the price stays at 3500.
    const std::vector<int> prices = {500,  600,  800,  1000, 1300, 1600, 2000,
                                     2500, 3000, 3500, 3500, 3500, 3500};
    for (int skipped = 0; skipped < static_cast<int>(prices.size()); ++skipped)
        EXPECT_EQ(MissionController::GetSkipPrice(skipped), prices[skipped]) << skipped;
}

// Runs paid and refused skips through one body. The exact price is enough, one coin less is not,
// and three earlier skips make the price 1000, which leaves 4000 of 5000 coins.
TEST_F(MissionControllerTest, ASkipPaysCompletesTellsAndStores) {
    struct Case {
        int skippedBefore;
        int coins;
        bool skipped;
        int coinsAfter;
    };
    for (const Case& c : std::vector<Case>{
             {0, 500, true, 0},
             {0, 499, false, 499},
             {10, 3500, true, 0},  // the eleventh skip
             {10, 3499, false, 3499},
             {3, 5000, true, 4000},
         }) {
        SCOPED_TRACE("skipped " + std::to_string(c.skippedBefore) + ", coins " + std::to_string(c.coins));
        // SetUp runs once per test, not once per case, so files, wallet, tracking and recordings
        // are cleared here by hand.
        std::filesystem::remove_all(folder / IOUtils::DIR);
        CurrencyController::ResetInstance();
        TrackingEngine::ResetInstance();
        analytics->events.clear();
        events.clear();
        // Stored after the wallet is reset and before it is next used, so the new wallet starts
        // with this balance.
        SecurePrefs::SetString("CURRENCIES", R"({"COINS":")" + std::to_string(c.coins) + R"("})");
        auto missions = Create();
        missions->skippedMissions = c.skippedBefore;

        EXPECT_EQ(missions->SkipMission(1), c.skipped);
        EXPECT_EQ(CurrencyController::cc().Coins(), c.coinsAfter);
        EXPECT_EQ(missions->GetCurrentMission(1).IsComplete, c.skipped);
        // A refused skip leaves no trace: the count, the callbacks, the analytics and the stored
        // record stay as they were.
        if (!c.skipped) {
            EXPECT_EQ(missions->skippedMissions, c.skippedBefore);
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(analytics->events.empty());
            EXPECT_EQ(ReadRecord("file3"), "<none>");
            continue;
        }
        EXPECT_EQ(missions->skippedMissions, c.skippedBefore + 1);
        // A skip fills the progress up to the target, which is 200 for the second mission of set
        // 0.
        EXPECT_EQ(missions->GetCurrentMission(1).Progress, 200);
        EXPECT_EQ(events, (std::vector<std::string>{"skipped 1"}));
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].name, "MissionSkipped");
        EXPECT_EQ(analytics->events[0].parameterName, "Skipped");
        // The event carries the count after the skip, so the first skip reports 1.
        EXPECT_EQ(analytics->events[0].value, AnalyticsEvent::Value(c.skippedBefore + 1));
        // The price also counts as coins spent, so a skip moves a SPEND_COINS counter by the same
        // amount, for example 5000 - 4000 = 1000.
        EXPECT_EQ(TrackingEngine::te().GetTrackedItem(TItems::SPEND_COINS).LastPeriod,
                  c.coins - c.coinsAfter);
        // No Save is called here: the skip stores both the missions and the wallet itself, so the
        // payment and what it bought are on disk together.
        EXPECT_EQ(ReadRecord("file3"), missions->ToJson());
        EXPECT_EQ(SecurePrefs::GetString("CURRENCIES"), CurrencyController::cc().ToJson());
    }
}

TEST_F(MissionControllerTest, SkippingTheLastOpenMissionCompletesTheSet) {
    // Covers the first skip, which costs 500.
    SecurePrefs::SetString("CURRENCIES", R"({"COINS":"600"})");
    auto missions = Create();
    // Exactly the targets of the first two missions, 30 coins and 200 points, which leaves the
    // third one open.
    TrackingEngine::te().CoinsCollected(30);
    TrackingEngine::te().ScoreProgress(200);
    missions->Update();
    EXPECT_TRUE(missions->SkipMission(2));
    // The set completes inside SkipMission, without another Update, and the skip is reported
    // before the set.
    EXPECT_EQ(events,
              (std::vector<std::string>{"completed 0", "completed 1", "skipped 2", "set completed, now 1"}));
    ExpectMission(missions->GetCurrentMission(0), TItems::GEMS, 3, false);
    // The stored record already describes set 1, so a restart does not bring the finished set
    // back.
    EXPECT_EQ(ReadRecord("file3"), missions->ToJson());
}

}  // namespace
