#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/Scene.h"
#include "progression/BoostsController.h"
#include "progression/UpgradeItemController.h"
#include "progression/UpgradesManager.h"
#include "storage/SecurePrefs.h"

namespace {

// The boosts panel with its four rows and the upgrades manager, over the economy test world.
class BoostsTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        um = scene.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
        GameObject* panel = scene.CreateObject("Boosts");
        panel->SetActive(false);
        bc = panel->AddComponent<BoostsController>();
        bc->shieldController = Row("Shield");
        bc->wingsController = Row("Wings");
        bc->snailController = Row("Snail");
        bc->scoreController = Row("Score");
        panel->SetActive(true);
    }

    UpgradeItemController* Row(const char* name) {
        GameObject* row = scene.CreateObject(name, &bc->transform());
        auto* item = row->AddComponent<UpgradeItemController>();
        item->upgradeButtonObject = scene.CreateObject("Upgrade", &row->transform);
        item->maxText = scene.CreateObject("Max", &row->transform);
        return item;
    }

    void SetCoins(int coins) {
        CurrencyController::cc().DebitCoins(CurrencyController::cc().Coins());
        CurrencyController::cc().CreditCoins(coins);
        bc->UpdateBoostsPanel();
    }

    std::vector<AnalyticsEvent> BoostEvents() const {
        std::vector<AnalyticsEvent> out;
        for (const AnalyticsEvent& e : analytics->events)
            if (e.name == "BOOSTS") out.push_back(e);
        return out;
    }

    Scene scene;
    UpgradesManager* um = nullptr;
    BoostsController* bc = nullptr;
};

TEST_F(BoostsTest, SixPurchasesAtTheListedPricesThenNothingMore) {
    const std::vector<int> prices = {200, 700, 2500, 8500, 25000, 150000};
    struct Kind {
        const char* name;
        std::function<void(BoostsController&)> upgrade;
        std::function<int(const UpgradesManager&)> level;
        std::function<int(const UpgradesManager&)> seconds;
        std::function<UpgradeItemController*(BoostsController&)> row;  // haste has none
        int secondsAtTheTop;
    };
    const std::vector<Kind> kinds = {
        {"Shield", &BoostsController::UpgradeShield, &UpgradesManager::ShieldLevel,
         &UpgradesManager::GetShieldDurationInSeconds, [](auto& b) { return b.shieldController; }, 22},
        {"Wings", &BoostsController::UpgradeWings, &UpgradesManager::WingsLevel,
         &UpgradesManager::GetWingsDurationInSeconds, [](auto& b) { return b.wingsController; }, 21},
        {"Snail", &BoostsController::UpgradeSnail, &UpgradesManager::SnailLevel,
         &UpgradesManager::GetSnailDurationInSeconds, [](auto& b) { return b.snailController; }, 24},
        {"Score", &BoostsController::UpgradeScore, &UpgradesManager::ScoreLevel,
         &UpgradesManager::GetScoreDurationInSeconds, [](auto& b) { return b.scoreController; }, 24},
        {"Haste", &BoostsController::UpgradeHaste, &UpgradesManager::HasteLevel,
         &UpgradesManager::GetHasteDurationInSeconds, [](auto&) { return nullptr; }, 24},
    };
    for (const Kind& k : kinds) {
        analytics->events.clear();
        const int spare = 37;
        SetCoins(186900 + spare);
        for (int step = 0; step < 6; ++step) {
            int before = CurrencyController::cc().Coins();
            k.upgrade(*bc);
            EXPECT_EQ(k.level(*um), step + 1) << k.name;
            EXPECT_EQ(before - CurrencyController::cc().Coins(), prices[step]) << k.name << " step " << step;
            if (UpgradeItemController* row = k.row(*bc)) {
                EXPECT_EQ(row->Level(), step + 1) << k.name;
            }
        }
        EXPECT_EQ(k.seconds(*um), k.secondsAtTheTop) << k.name;
        if (UpgradeItemController* row = k.row(*bc)) {
            EXPECT_TRUE(row->ShowsMaximum()) << k.name;
            EXPECT_FALSE(row->upgradeButtonObject->activeSelf()) << k.name;
            EXPECT_TRUE(row->maxText->activeSelf()) << k.name;
        }

        SetCoins(1'000'000);
        k.upgrade(*bc);
        EXPECT_EQ(k.level(*um), 6) << k.name;
        EXPECT_EQ(CurrencyController::cc().Coins(), 1'000'000) << k.name << ": nothing beyond level 6";

        std::vector<AnalyticsEvent> events = BoostEvents();
        ASSERT_EQ(events.size(), 6u) << k.name;
        for (int step = 0; step < 6; ++step)
            EXPECT_EQ(events[step], (AnalyticsEvent{"BOOSTS", std::string("Upgrade ") + k.name, step + 1}))
                << k.name;
    }
}

TEST_F(BoostsTest, TheFirstShieldLevelNeedsTwoHundredCoins) {
    SetCoins(199);
    EXPECT_FALSE(bc->shieldController->CanUpgrade());
    EXPECT_TRUE(bc->shieldController->upgradeButtonObject->activeSelf());
    EXPECT_FALSE(bc->shieldController->maxText->activeSelf());
    bc->UpgradeShield();
    EXPECT_EQ(um->ShieldLevel(), 0);
    EXPECT_EQ(CurrencyController::cc().Coins(), 199);
    EXPECT_TRUE(BoostEvents().empty());
    EXPECT_FALSE(SecurePrefs::HasKey("UPGRADES"));
    EXPECT_FALSE(SecurePrefs::HasKey(CurrencyController::CURRENCIES));

    SetCoins(200);
    EXPECT_TRUE(bc->shieldController->CanUpgrade());
    bc->UpgradeShield();
    EXPECT_EQ(um->ShieldLevel(), 1);
    EXPECT_EQ(SecurePrefs::GetString("UPGRADES"), R"({"SH":"1","W":"0","H":"0","SN":"0","SC":"0",})");
    EXPECT_EQ(SecurePrefs::GetString(CurrencyController::CURRENCIES),
              R"({"COINS":"0","GEMS":"5","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})")
        << "the wallet is saved after the purchase";
    EXPECT_FALSE(bc->shieldController->CanUpgrade()) << "the row was refreshed: 700 coins for level 2";
}

TEST_F(BoostsTest, RowsShowTheStoredLevelsWhenThePanelIsCreated) {
    SecurePrefs::SetString("UPGRADES", R"({"SH":"6","W":"2","H":"0","SN":"1","SC":"3",})");
    Scene store;
    um = store.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
    GameObject* panel = store.CreateObject("Boosts");
    panel->SetActive(false);
    auto* fresh = panel->AddComponent<BoostsController>();
    fresh->shieldController =
        store.CreateObject("Shield", &panel->transform)->AddComponent<UpgradeItemController>();
    fresh->wingsController =
        store.CreateObject("Wings", &panel->transform)->AddComponent<UpgradeItemController>();
    panel->SetActive(true);
    EXPECT_EQ(fresh->shieldController->Level(), 6);
    EXPECT_TRUE(fresh->shieldController->ShowsMaximum());
    EXPECT_EQ(fresh->wingsController->Level(), 2);
    EXPECT_EQ(fresh->wingsController->bc, fresh);
    EXPECT_EQ(fresh->wingsController->prices, &BoostsController::wingsUpgradePrices);
}

}  // namespace
