/*
 * Checks the upgrade levels of one UpgradesManager from three sides: the effect durations they
 * give, the text they are stored as, and the way that text is read back. A manager loads the
 * "UPGRADES" setting when it is added to an object, so a case that tests loading must fill the
 * store first and create the manager afterwards. Each setter writes all five levels again as one
 * record. The store and the pointer UpgradesManager::um are static, so they are shared by all
 * cases and have to be reset between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "progression/UpgradesManager.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"

namespace {

// A settings store in memory, empty at the start of every case.
class UpgradesManagerTest : public ::testing::Test {
  protected:
    // Reset on both sides of a case: static state outlives the fixture object, so a case must
    // neither inherit values nor leave them for whatever test runs next.
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }

    UpgradesManager* MakeManager() { return scene.CreateObject("Upgrades")->AddComponent<UpgradesManager>(); }

    Scene scene;
};

TEST_F(UpgradesManagerTest, ANewPlayerHasEveryLevelAtZero) {
    UpgradesManager* um = MakeManager();
    EXPECT_EQ(UpgradesManager::um, um);
    EXPECT_FALSE(um->AreThereAnyUpgradesMade());
    EXPECT_EQ(um->GetShieldDurationInSeconds(), 6);
    EXPECT_EQ(um->GetWingsDurationInSeconds(), 5);
    EXPECT_EQ(um->GetHasteDurationInSeconds(), 6);
    EXPECT_EQ(um->GetScoreDurationInSeconds(), 6);
    EXPECT_EQ(um->GetSnailDurationInSeconds(), 6);
    EXPECT_FALSE(SecurePrefs::HasKey("UPGRADES")) << "nothing is stored before the first purchase";
}

TEST_F(UpgradesManagerTest, DurationsFollowTheLevel) {
    struct Row {
        int level, shield, wings, others;
    };
    // Haste, score and snail share the last column. Wings last one second less than the shield at
    // every level, for example 12 against 13 at level 3. The steps between levels are uneven, so
    // every row is written out instead of computed.
    const std::vector<Row> table = {{0, 6, 5, 6},    {1, 8, 7, 8},    {2, 10, 9, 11}, {3, 13, 12, 14},
                                    {4, 16, 15, 17}, {5, 18, 17, 20}, {6, 22, 21, 24}};
    UpgradesManager* um = MakeManager();
    for (const Row& r : table) {
        um->SetShieldLevel(r.level);
        um->SetWingsLevel(r.level);
        um->SetHasteLevel(r.level);
        um->SetScoreLevel(r.level);
        um->SetSnailLevel(r.level);
        EXPECT_EQ(um->GetShieldDurationInSeconds(), r.shield) << "level " << r.level;
        EXPECT_EQ(um->GetWingsDurationInSeconds(), r.wings) << "level " << r.level;
        EXPECT_EQ(um->GetHasteDurationInSeconds(), r.others) << "level " << r.level;
        EXPECT_EQ(um->GetScoreDurationInSeconds(), r.others) << "level " << r.level;
        EXPECT_EQ(um->GetSnailDurationInSeconds(), r.others) << "level " << r.level;
    }
}

TEST_F(UpgradesManagerTest, EachLevelChangeIsStoredAtOnceWithTheTrailingComma) {
    UpgradesManager* um = MakeManager();
    um->SetShieldLevel(1);
    // The levels are quoted text in the fixed order SH, W, H, SN, SC, and levels never set are
    // written as 0.
    EXPECT_EQ(SecurePrefs::GetString("UPGRADES"), R"({"SH":"1","W":"0","H":"0","SN":"0","SC":"0",})");
    um->SetSnailLevel(1);
    um->SetScoreLevel(3);
    um->SetShieldLevel(2);
    // Snail was set before score and shield last, yet the member order stays the same, and the
    // shield's 2 replaces its earlier 1.
    EXPECT_EQ(SecurePrefs::GetString("UPGRADES"), R"({"SH":"2","W":"0","H":"0","SN":"1","SC":"3",})");
    EXPECT_TRUE(um->AreThereAnyUpgradesMade());
}

TEST_F(UpgradesManagerTest, StoredRecordsLoadByMemberName) {
    struct Case {
        const char* name;
        std::string stored;  // "" stores nothing
        int shield, wings, haste, snail, score;
    };
    // The last three rows separate the kinds of bad input. Text that does not parse loses
    // everything, even the readable SH of 2; one bad member costs only itself, so W stays 1;
    // numbers outside the tables are clamped to 0..6, so 9 loads as 6 and -1 as 0.
    const std::vector<Case> cases = {
        {"the written form", R"({"SH":"2","W":"0","H":"0","SN":"1","SC":"3",})", 2, 0, 0, 1, 3},
        {"without haste", R"({"SH":"4","W":"5","SN":"1","SC":"6"})", 4, 5, 0, 1, 6},
        {"members in another order", R"({"SC":"1","H":"2","W":"3","SH":"4","SN":"5"})", 4, 3, 2, 5, 1},
        {"no record", "", 0, 0, 0, 0, 0},
        {"text that does not parse", R"({"SH":"2","W)", 0, 0, 0, 0, 0},
        {"a member that is not a number", R"({"SH":"two","W":"1",})", 0, 1, 0, 0, 0},
        {"levels beyond the tables", R"({"SH":"9","W":"-1","H":"6",})", 6, 0, 6, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::Reset();
        if (!c.stored.empty()) SecurePrefs::SetString("UPGRADES", c.stored);
        // A scene for each row, because the record is read only when a manager comes up; the
        // fixture's scene would collect one manager per row.
        Scene fresh;
        auto* um = fresh.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
        EXPECT_EQ(um->ShieldLevel(), c.shield) << c.name;
        EXPECT_EQ(um->WingsLevel(), c.wings) << c.name;
        EXPECT_EQ(um->HasteLevel(), c.haste) << c.name;
        EXPECT_EQ(um->SnailLevel(), c.snail) << c.name;
        EXPECT_EQ(um->ScoreLevel(), c.score) << c.name;
    }
}

TEST_F(UpgradesManagerTest, AnUnreadableSettingStartsFromZeroAndIsOverwritten) {
    // A value that is not a cipher text of the settings password decrypts to the empty text.
    PlayerPrefs::SetString(SecurePrefs::GenerateMD5("UPGRADES"), "not a cipher text");
    UpgradesManager* um = MakeManager();
    EXPECT_FALSE(um->AreThereAnyUpgradesMade());
    um->SetWingsLevel(1);
    EXPECT_EQ(SecurePrefs::GetString("UPGRADES"), R"({"SH":"0","W":"1","H":"0","SN":"0","SC":"0",})");
}

TEST_F(UpgradesManagerTest, TheSingleInstanceIsClearedWithItsObject) {
    UpgradesManager* um = MakeManager();
    ASSERT_EQ(UpgradesManager::um, um);
    // The static pointer has to become null together with the object, otherwise later readers
    // would follow it into a destroyed component.
    scene.DestroyImmediate(um->gameObject());
    EXPECT_EQ(UpgradesManager::um, nullptr);
}

}  // namespace
