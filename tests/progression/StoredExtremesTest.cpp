// Records edited or damaged to hold counters at the ends of int: nothing overflows, values outside what
// play reaches are held with one error line, and credits stop at the largest balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "EconomyFixture.h"
#include "engine/Debug.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/TrackingEngine.h"
#include "storage/GameStats.h"
#include "storage/SecurePrefs.h"

namespace {

class StoredExtremesTest : public EconomyTest {
  protected:
    // Counts over the whole captured log, so an exact expectation also fails when an unrelated
    // error is logged earlier in the same test.
    static int ErrorLines() {
        const auto& lines = Debug::Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.error; }));
    }
};

TEST_F(StoredExtremesTest, AMissionSetNearTheEndOfIntIsHeldAndGivesThreeDifferentMissions) {
    MakeProfile(0);
    // Written before the controller is created, so that it starts from these values. The mission
    // list is empty, which leaves the missions to be made from the set number.
    WriteRecord("file3", R"({"CMS":"2147483647","ME":"true","SM":"2147483647","M":[]})");
    MissionController missions;
    EXPECT_EQ(missions.GetCurrentMissionSet(), MissionController::MAX_STORED_COUNT);
    EXPECT_TRUE(Debug::Contains("stored mission set 2147483647 is outside"));
    EXPECT_TRUE(Debug::Contains("stored skip count 2147483647 is outside"));
    // One line for the set number and one for the skip count: making the missions from the held
    // values must add no further errors.
    EXPECT_EQ(ErrorLines(), 2);
    const Mission &a = missions.GetCurrentMission(0), &b = missions.GetCurrentMission(1),
                  &c = missions.GetCurrentMission(2);
    // Fails only if all three missions share both kind and amount; two equal ones would pass.
    EXPECT_FALSE(a.Type == b.Type && b.Type == c.Type && a.Ammount == b.Ammount && b.Ammount == c.Ammount);
    // The price stops growing at 3500, so even the largest count cannot overflow it.
    EXPECT_EQ(MissionController::GetSkipPrice(2147483647), 3500);
}

TEST_F(StoredExtremesTest, MissionProgressIsHeldBetweenZeroAndTheTarget) {
    // The first mission's progress lies below zero and is raised to 0, the third's is cut to its
    // target of 10. In the second the target itself is negative: it becomes 0 first, and the
    // progress of 7 is then capped by that 0.
    WriteRecord("file3", R"({"CMS":"0","ME":"true","SM":"0","M":[)"
                         R"({"T":"COINS","IOR":"false","A":"30","IC":"false","P":"-2147483648"},)"
                         R"({"T":"SCORE","IOR":"false","A":"-5","IC":"false","P":"7"},)"
                         R"({"T":"GEMS","IOR":"false","A":"10","IC":"false","P":"2147483647"}]})");
    MissionController missions;
    EXPECT_EQ(missions.GetCurrentMission(0).Progress, 0);
    EXPECT_EQ(missions.GetCurrentMission(1).Ammount, 0);
    EXPECT_EQ(missions.GetCurrentMission(1).Progress, 0);
    EXPECT_EQ(missions.GetCurrentMission(2).Progress, 10);
}

TEST_F(StoredExtremesTest, WalletBalancesSaturateAndNegativeOnesReadAsZero) {
    SecurePrefs::SetString(CurrencyController::CURRENCIES,
                           R"({"COINS":"2147483600","GEMS":"-40","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
    CurrencyController& wallet = CurrencyController::cc();
    EXPECT_EQ(wallet.Gems(), 0);
    EXPECT_TRUE(Debug::Contains("stored wallet balance -40 is outside"));
    // Only 47 coins fit below INT_MAX, so a plain addition of 100 would overflow a signed int,
    // which is undefined behaviour.
    wallet.CreditCoins(100);
    EXPECT_EQ(wallet.Coins(), INT_MAX) << "a credit stops at the largest balance instead of turning negative";
    wallet.CreditCoins(INT_MAX);
    EXPECT_EQ(wallet.Coins(), INT_MAX);
    // The coins that did not fit are gone: the debit starts from INT_MAX and brings the balance
    // back to 2147483600.
    EXPECT_TRUE(wallet.DebitCoins(47));
    EXPECT_EQ(wallet.Coins(), INT_MAX - 47);
}

TEST_F(StoredExtremesTest, TrackingCountersSaturateAndNegativeOnesReadAsZero) {
    WriteRecord("file2", R"({"COINS":{"T":"2147483647","LG":"-3","LP":"2147483640"}})");
    TrackingEngine& te = TrackingEngine::te();
    EXPECT_EQ(te.GetTrackedItem(TItems::COINS).LastGame, 0);
    // The total has no room left and the period counter only 7, so both stop at INT_MAX. Each
    // counter is limited on its own: the run counter still takes the full 100.
    te.CoinsCollected(100);
    EXPECT_EQ(te.GetTrackedItem(TItems::COINS).Total, INT_MAX);
    EXPECT_EQ(te.GetTrackedItem(TItems::COINS).LastGame, 100);
    EXPECT_EQ(te.GetTrackedItem(TItems::COINS).LastPeriod, INT_MAX);
}

TEST_F(StoredExtremesTest, ProfileCountersAreHeldInsideWhatPlayReaches) {
    struct Case {
        int level, runCount, highscore;
        int wantLevel, wantRuns, wantBest;
    };
    // Levels are held between 6 and 25. Loading the profile counts a new run, so 40 becomes 41 and
    // 0 becomes 1, while INT_MAX stays where it is.
    for (const Case& c : {Case{0, 0, 0, 6, 1, 0}, Case{INT_MAX, INT_MAX, INT_MAX, 25, INT_MAX, INT_MAX},
                          Case{-7, -7, -7, 6, 1, 0}, Case{12, 40, 900, 12, 41, 900}}) {
        SCOPED_TRACE(std::to_string(c.level));
        SecurePrefs::SetInt(GameStats::LEVEL, c.level);
        SecurePrefs::SetInt(GameStats::RUN_COUNT, c.runCount);
        SecurePrefs::SetInt(GameStats::HIGHSCORE, c.highscore);
        // Drops the profile of the previous case; otherwise GetGameStats could hand it back
        // without reading the values just stored.
        GameStats::SetGs(nullptr);
        GameStats& profile = GameStats::GetGameStats(false);
        EXPECT_EQ(profile.Level, c.wantLevel);
        EXPECT_EQ(profile.RunCount, c.wantRuns);
        EXPECT_EQ(profile.Highscore, c.wantBest);
        // Beating the record takes one point more than the best score, so 900 gives 901. At
        // INT_MAX there is no higher value and the target equals the best; the condition also
        // keeps the test's own sum from overflowing.
        EXPECT_EQ(MissionFactory().CreateBeatTheHighScoreMisson().Ammount,
                  c.wantBest == INT_MAX ? INT_MAX : c.wantBest + 1);
    }
}

}  // namespace
