/*
 * Buys power-up upgrades, through the controller's methods and through the row buttons, and checks
 * each place a purchase leaves its mark. One purchase takes coins from the shared wallet, raises a
 * level in the upgrades manager, redraws the row, sends a BOOSTS event and saves both records. A
 * refused one must leave all of these alone. The wallet is a singleton that the tests change
 * directly, so the panel has to be refreshed after such a change before its rows can be trusted.
 * Levels are read from storage when a manager is created, so stored levels must be written before
 * that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "progression/BoostsController.h"
#include "progression/BoostsPanel.h"
#include "progression/UpgradeItemController.h"
#include "progression/UpgradesManager.h"
#include "storage/SecurePrefs.h"

namespace {

// The boosts panel with its four rows and the upgrades manager, over the economy test world.
class BoostsTest : public EconomyTest {
  protected:
    // The order counts: the panel's labels need the added texts, and its rows take their first
    // levels from the manager, so both must exist before Build.
    void SetUp() override {
        EconomyTest::SetUp();
        AddBoostTexts();
        um = scene.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
        GameObject* store = scene.CreateObject("Store");
        store->AddComponent<Canvas>();
        bc = BoostsPanel::Build(scene, store->transform);
    }

    // The row labels' keys, added to the fixture's text table.
    void AddBoostTexts() {
        std::filesystem::path table = folder / "content" / "texts_en.json";
        std::string json;
        {
            // The inner block closes the input before the same file is opened for writing below.
            std::ifstream in(table, std::ios::binary);
            json.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Drops the closing brace so that entries can be appended; it is written back at the end.
        // This needs a table that ends in the brace itself, with no newline after it, and that
        // already has an entry, since each addition starts with a comma.
        json.pop_back();
        // Each key serves as its own text, so a test can compare a label directly with the key it
        // should show.
        for (const char* key : {"shield_boost_name", "shield_boost_desc", "wings_boost_name",
                                "wings_boost_desc", "snail_boost_name", "snail_boost_desc",
                                "score_boost_name", "score_boost_desc", "boost_buy_max_text"})
            json += std::string(",\"") + key + "\":\"" + key + "\"";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the texts are reset and read again.
        std::ofstream(table, std::ios::binary) << json << "}";
        Texts::Reset();
        Texts::SetDeviceLanguage("English");
    }

    // Both halves are needed: the maximum label must have appeared and the buy button must be
    // gone.
    static bool ShowsMaximum(const UpgradeItemController* row) {
        return row->maxText->activeSelf() && !row->upgradeButton->gameObject()->activeSelf();
    }

    // Empties the wallet before crediting, so the result is exact whatever was left over. The
    // refresh is done by hand because changing the wallet directly is no purchase, and the row
    // buttons would otherwise keep the state of the old balance.
    void SetCoins(int coins) {
        CurrencyController::cc().DebitCoins(CurrencyController::cc().Coins());
        CurrencyController::cc().CreditCoins(coins);
        bc->UpdateBoostsPanel();
    }

    // Picks out the purchase events in the order they were sent, so other events in the log cannot
    // upset the counts.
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
    // One power-up as the loop below sees it. The std::function members take both pointers to
    // member functions and lambdas, and row may return null, in which case the checks on the row
    // are skipped.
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
        // Cleared for each kind, so that the count of six further down covers this power-up alone.
        analytics->events.clear();
        const int spare = 37;
        // The six prices add up to 186900, so the last purchase is just affordable and leaves the
        // 37 spare coins.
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
            EXPECT_TRUE(ShowsMaximum(row)) << k.name;
            for (const Image* pip : row->images) EXPECT_EQ(pip->color, bc->onColor) << k.name;
        }

        // With far more coins than any listed price, a refusal can only come from the level limit.
        SetCoins(1'000'000);
        k.upgrade(*bc);
        EXPECT_EQ(k.level(*um), 6) << k.name;
        EXPECT_EQ(CurrencyController::cc().Coins(), 1'000'000) << k.name << ": nothing beyond level 6";

        std::vector<AnalyticsEvent> events = BoostEvents();
        // Six events after seven calls: the refused one sends nothing. Each event carries the
        // level just reached, 1 to 6.
        ASSERT_EQ(events.size(), 6u) << k.name;
        for (int step = 0; step < 6; ++step)
            EXPECT_EQ(events[step], (AnalyticsEvent{"BOOSTS", std::string("Upgrade ") + k.name, step + 1}))
                << k.name;
    }
}

TEST_F(BoostsTest, TheFirstShieldLevelNeedsTwoHundredCoins) {
    UpgradeItemController* row = bc->shieldController;
    SetCoins(199);
    EXPECT_EQ(row->priceText->text, "200");
    EXPECT_FALSE(row->upgradeButton->interactable);
    EXPECT_TRUE(row->upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->maxText->activeSelf());
    // Tried both ways, because the disabled button only blocks the click; the direct call shows
    // that the controller checks the price for itself.
    row->upgradeButton->Click();
    bc->UpgradeShield();
    EXPECT_EQ(um->ShieldLevel(), 0);
    EXPECT_EQ(CurrencyController::cc().Coins(), 199);
    EXPECT_TRUE(BoostEvents().empty());
    // A refused purchase saves nothing, and SetCoins changes the wallet only in memory, so neither
    // record exists yet.
    EXPECT_FALSE(SecurePrefs::HasKey("UPGRADES"));
    EXPECT_FALSE(SecurePrefs::HasKey(CurrencyController::CURRENCIES));

    SetCoins(200);
    EXPECT_TRUE(row->upgradeButton->interactable);
    row->upgradeButton->Click();
    EXPECT_EQ(um->ShieldLevel(), 1);
    // The record is compared character by character: the levels are strings and a comma follows
    // the last member.
    EXPECT_EQ(SecurePrefs::GetString("UPGRADES"), R"({"SH":"1","W":"0","H":"0","SN":"0","SC":"0",})");
    EXPECT_EQ(SecurePrefs::GetString(CurrencyController::CURRENCIES),
              R"({"COINS":"0","GEMS":"5","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})")
        << "the wallet is saved after the purchase";
    // The purchase has redrawn the row with no call from the test: the next price is shown, the
    // button is off because no coins are left, and just the first of the pips is lit.
    EXPECT_EQ(row->priceText->text, "700");
    EXPECT_FALSE(row->upgradeButton->interactable);
    EXPECT_EQ(row->images[0]->color, bc->onColor);
    EXPECT_EQ(row->images[1]->color, bc->offColor);
}

TEST_F(BoostsTest, EachRowsButtonBuysItsOwnPowerUp) {
    // Enough for two first levels at 200 each. The shield's button is not pressed, so its level of
    // 0 shows that no other button is wired to it.
    SetCoins(500);
    bc->wingsController->upgradeButton->Click();
    bc->snailController->upgradeButton->Click();
    bc->scoreController->upgradeButton->Click();
    EXPECT_EQ(um->ShieldLevel(), 0);
    EXPECT_EQ(um->WingsLevel(), 1);
    EXPECT_EQ(um->SnailLevel(), 1);
    EXPECT_EQ(um->ScoreLevel(), 0) << "100 coins were left, the score doubler's first level costs 200";
    EXPECT_EQ(CurrencyController::cc().Coins(), 100);
}

TEST_F(BoostsTest, RowsShowTheStoredLevelsWhenThePanelIsCreated) {
    SecurePrefs::SetString("UPGRADES", R"({"SH":"6","W":"2","H":"0","SN":"1","SC":"3",})");
    // A new start: the fixture's manager goes, and a new one reads the stored levels.
    scene.DestroyImmediate(um->gameObject());
    // A scene of its own keeps the new manager and panel apart from those built in SetUp.
    Scene shop;
    um = shop.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
    GameObject* store = shop.CreateObject("Store");
    store->AddComponent<Canvas>();
    BoostsController* fresh = BoostsPanel::Build(shop, store->transform);
    EXPECT_EQ(fresh->shieldController->Level(), 6);
    EXPECT_TRUE(ShowsMaximum(fresh->shieldController));
    EXPECT_EQ(fresh->shieldController->maxText->GetComponent<TextLabel>()->text, "boost_buy_max_text");
    EXPECT_EQ(fresh->wingsController->Level(), 2);
    // The price shown is that of the next level, found by using the current level as index: wings
    // at 2 show prices[2] = 2500, the snail at 1 shows 700 and the score doubler at 3 shows 8500.
    EXPECT_EQ(fresh->wingsController->priceText->text, "2500");
    EXPECT_EQ(fresh->snailController->priceText->text, "700");
    EXPECT_EQ(fresh->scoreController->priceText->text, "8500");
    EXPECT_EQ(fresh->wingsController->bc, fresh);
    // Compares addresses: the row must point at the controller's own price table and not at a copy
    // with equal numbers.
    EXPECT_EQ(fresh->wingsController->prices, &BoostsController::wingsUpgradePrices);
}

}  // namespace
