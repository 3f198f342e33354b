#include "progression/BoostsController.h"

#include "analytics/TalvikAnalytics.h"
#include "progression/CurrencyController.h"
#include "progression/UpgradeItemController.h"
#include "progression/UpgradesManager.h"

void BoostsController::Awake() {
    for (auto [row, prices] :
         {std::pair{shieldController, &shieldUpgradePrices}, std::pair{wingsController, &wingsUpgradePrices},
          std::pair{snailController, &snailUpgradePrices}, std::pair{scoreController, &scoreUpgradePrices}})
        if (row) {
            row->bc = this;
            row->prices = prices;
        }
    UpdateBoostsPanel();
}

void BoostsController::UpgradeShield() {
    Upgrade(&UpgradesManager::ShieldLevel, &UpgradesManager::SetShieldLevel, shieldUpgradePrices,
            "Upgrade Shield");
}

void BoostsController::UpgradeWings() {
    Upgrade(&UpgradesManager::WingsLevel, &UpgradesManager::SetWingsLevel, wingsUpgradePrices,
            "Upgrade Wings");
}

void BoostsController::UpgradeSnail() {
    Upgrade(&UpgradesManager::SnailLevel, &UpgradesManager::SetSnailLevel, snailUpgradePrices,
            "Upgrade Snail");
}

void BoostsController::UpgradeScore() {
    Upgrade(&UpgradesManager::ScoreLevel, &UpgradesManager::SetScoreLevel, scoreUpgradePrices,
            "Upgrade Score");
}

void BoostsController::UpgradeHaste() {
    Upgrade(&UpgradesManager::HasteLevel, &UpgradesManager::SetHasteLevel, hasteUpgradePrices,
            "Upgrade Haste");
}

void BoostsController::Upgrade(int (UpgradesManager::*level)() const, void (UpgradesManager::*setLevel)(int),
                               const PriceTable& prices, const char* parameter) {
    UpgradesManager* um = UpgradesManager::um;
    if (!um) return;
    int current = (um->*level)();
    if (current >= static_cast<int>(prices.size())) return;
    if (!CurrencyController::cc().DebitCoins(prices[current])) return;
    (um->*setLevel)(current + 1);
    TalvikAnalytics::LogEvent("BOOSTS", parameter, current + 1);
    UpdateBoostsPanel();
    CurrencyController::cc().Save();
}

void BoostsController::UpdateBoostsPanel() {
    UpgradesManager* um = UpgradesManager::um;
    if (!um) return;
    if (shieldController) shieldController->SetLevel(um->ShieldLevel());
    if (wingsController) wingsController->SetLevel(um->WingsLevel());
    if (snailController) snailController->SetLevel(um->SnailLevel());
    if (scoreController) scoreController->SetLevel(um->ScoreLevel());
}
