/*
 * Runs the balance display in a small scene, frame by frame, against the real wallet. A test
 * changes the wallet, steps one frame, and reads the labels and the upgrade row, which shows that
 * the display picks up changes in the frame after they happen and passes them on to the boosts
 * panel.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "progression/BoostsController.h"
#include "progression/GemsAndCoinsAmountSetter.h"
#include "progression/UpgradeItemController.h"
#include "progression/UpgradesManager.h"

namespace {

// The balance display with its two labels and a boosts panel of one row.
class GemsAndCoinsAmountSetterTest : public EconomyTest {
  protected:
    // The panel stays inactive until its row is wired up, so it becomes active with
    // shieldController and the row's objects already set.
    void SetUp() override {
        EconomyTest::SetUp();
        scene.CreateObject("Upgrades")->AddComponent<UpgradesManager>();
        GameObject* panel = scene.CreateObject("Boosts");
        panel->SetActive(false);
        bc = panel->AddComponent<BoostsController>();
        GameObject* row = scene.CreateObject("Shield", &panel->transform);
        shield = row->AddComponent<UpgradeItemController>();
        shield->upgradeButtonObject = scene.CreateObject("Upgrade", &row->transform);
        shield->maxText = scene.CreateObject("Max", &row->transform);
        bc->shieldController = shield;
        panel->SetActive(true);

        GameObject* display = scene.CreateObject("Balance");
        setter = display->AddComponent<GemsAndCoinsAmountSetter>();
        setter->gemsAmountText = scene.CreateObject("Gems", &display->transform)->AddComponent<TextLabel>();
        setter->coinsAmountText = scene.CreateObject("Coins", &display->transform)->AddComponent<TextLabel>();
        setter->bc = bc;
    }

    // One frame at 60 per second; the display reacts to a wallet change only once this has run.
    void Frame() { scene.Step(1.0f / 60); }

    Scene scene;
    BoostsController* bc = nullptr;
    UpgradeItemController* shield = nullptr;
    GemsAndCoinsAmountSetter* setter = nullptr;
};

TEST_F(GemsAndCoinsAmountSetterTest, TheLabelsAndTheBoostsPanelFollowTheBalances) {
    // No balance is -1, so the first frame counts as a change and writes the coin label even
    // though the balance is 0.
    EXPECT_EQ(setter->cgems, -1);
    EXPECT_EQ(setter->ccoins, -1);
    Frame();
    // A new wallet holds 5 gems and no coins.
    EXPECT_EQ(setter->gemsAmountText->text, "5");
    EXPECT_EQ(setter->coinsAmountText->text, "0");
    EXPECT_FALSE(shield->CanUpgrade());

    // The first upgrade costs 200 coins: the row's button becomes usable in the frame the coins arrive.
    CurrencyController::cc().CreditCoins(200);
    Frame();
    EXPECT_EQ(setter->coinsAmountText->text, "200");
    EXPECT_TRUE(shield->CanUpgrade());

    CurrencyController::cc().DebitGems(5);
    Frame();
    EXPECT_EQ(setter->gemsAmountText->text, "0");
    EXPECT_EQ(setter->cgems, 0);
    EXPECT_EQ(setter->ccoins, 200);
}

TEST_F(GemsAndCoinsAmountSetterTest, UnchangedBalancesLeaveTheLabelsAlone) {
    Frame();
    // A marker that no balance produces: if the label were rewritten in every frame, it would be
    // gone after the next one.
    setter->coinsAmountText->text = "edited";
    Frame();
    EXPECT_EQ(setter->coinsAmountText->text, "edited");
}

}  // namespace
