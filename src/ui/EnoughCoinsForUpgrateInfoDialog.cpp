/*
 * Weighs the wallet against the first upgrade prices to decide on the hint, and leads from the
 * hint to the boosts dialog.
 */
#include "ui/EnoughCoinsForUpgrateInfoDialog.h"

#include "analytics/TalvikAnalytics.h"
#include "progression/BoostsController.h"
#include "progression/CurrencyController.h"
#include "progression/UpgradesManager.h"
#include "ui/UIController.h"

bool EnoughCoinsForUpgrateInfoDialog::CanBuyBoost() {
    const int coins = CurrencyController::cc().Coins();
    // One match is enough, and exact coins count: 100 coins against first prices of, say, 250,
    // 100, 400 and 300 pass on the second.
    for (const auto* prices : {&BoostsController::shieldUpgradePrices, &BoostsController::wingsUpgradePrices,
                               &BoostsController::snailUpgradePrices, &BoostsController::scoreUpgradePrices})
        if (coins >= (*prices)[0]) return true;
    return false;
}

bool EnoughCoinsForUpgrateInfoDialog::ShouldShowUpgradeAvailableHint() {
    const UpgradesManager* um = UpgradesManager::um;
    // Without a manager nothing counts as bought, so the coins alone decide.
    if (um && um->AreThereAnyUpgradesMade()) return false;
    return CanBuyBoost();
}

void EnoughCoinsForUpgrateInfoDialog::ShowBoosts() {
    TalvikAnalytics::LogEvent("Boosts", "EnoughCoinsForUpgradeInfoDialog", "ShowBoosts");
    Hide();
    if (UIController* ui = UIController::uic) ui->ShowBoostsDialog();
}
