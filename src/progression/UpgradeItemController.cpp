#include "progression/UpgradeItemController.h"

#include "engine/GameObject.h"
#include "progression/CurrencyController.h"

void UpgradeItemController::SetLevel(int newLevel) {
    level = newLevel;
    UpdateLevel();
}

void UpgradeItemController::UpdateLevel() {
    // TODO(boosts): pips coloured bc->onColor below the level and bc->offColor from it, and the price text,
    // once the interface elements exist.
    const int steps = prices ? static_cast<int>(prices->size()) : 0;
    showsMaximum = level >= steps;
    canUpgrade = !showsMaximum && CurrencyController::cc().Coins() >= (*prices)[level];
    if (upgradeButtonObject) upgradeButtonObject->SetActive(!showsMaximum);
    if (maxText) maxText->SetActive(showsMaximum);
}
