/*
 * Walks the power-up table to fill the store's rows and sells levels, with UpgradesManager holding
 * the levels and CurrencyController the coins.
 */
#include "progression/BoostsController.h"

#include "analytics/TalvikAnalytics.h"
#include "progression/CurrencyController.h"
#include "progression/UpgradeItemController.h"
#include "progression/UpgradesManager.h"
#include "storage/SecurePrefs.h"

void BoostsController::Awake() {
    for (const PowerUp& p : PowerUps::All())
        if (UpgradeItemController* row = p.boostRow ? this->*p.boostRow : nullptr) {
            row->bc = this;
            row->prices = p.prices;
        }
    UpdateBoostsPanel();
}

void BoostsController::Upgrade(PowerUpKind kind) {
    UpgradesManager* um = UpgradesManager::um;
    if (!um) return;
    const PowerUp& p = PowerUps::Of(kind);
    const int current = um->Level(kind);
    // Keeps the price lookup inside the table: with six prices, level 6 is the last.
    if (current >= static_cast<int>(p.prices->size())) return;
    // Payment comes first, so a refused debit leaves the level unchanged.
    if (!CurrencyController::cc().DebitCoins((*p.prices)[current])) return;
    um->SetLevel(kind, current + 1);
    TalvikAnalytics::LogEvent("BOOSTS", p.upgradeEvent, current + 1);
    UpdateBoostsPanel();
    // A purchase reaches the disk at once: the coins paid and the level bought.
    CurrencyController::cc().Save();
    SecurePrefs::Save();
}

void BoostsController::UpdateBoostsPanel() {
    UpgradesManager* um = UpgradesManager::um;
    if (!um) return;
    for (const PowerUp& p : PowerUps::All())
        if (UpgradeItemController* row = p.boostRow ? this->*p.boostRow : nullptr)
            row->SetLevel(um->Level(p.kind));
}
