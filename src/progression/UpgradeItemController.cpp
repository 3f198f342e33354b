/*
 * Redraws one boosts row from its level and price table: SetLevel stores the level and hands over
 * to UpdateLevel, which derives the pips, button, marker and price from it. The coins are read
 * only during that refresh, so a changed balance shows after the next one.
 */
#include "progression/UpgradeItemController.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "progression/BoostsController.h"
#include "progression/CurrencyController.h"

void UpgradeItemController::SetLevel(int newLevel) {
    level = newLevel;
    UpdateLevel();
}

void UpgradeItemController::UpdateLevel() {
    for (size_t i = 0; i < images.size(); ++i)
        if (bc) images[i]->color = static_cast<int>(i) < level ? bc->onColor : bc->offColor;
    // The top is where the price table ends; the pips (six, like the prices) only show the level.
    const bool atTheTop = !prices || level >= static_cast<int>(prices->size());
    GameObject* button = upgradeButtonObject ? upgradeButtonObject
                         : upgradeButton     ? upgradeButton->gameObject()
                                             : nullptr;
    if (button) button->SetActive(!atTheTop);
    if (maxText) maxText->SetActive(atTheTop);
    // The top check must come first, because prices may be null or have no entry at this level:
    // with six prices, level 5 reads the last one and level 6 reads none.
    canUpgrade = !atTheTop && CurrencyController::cc().Coins() >= (*prices)[static_cast<size_t>(level)];
    if (upgradeButton) upgradeButton->interactable = canUpgrade;
    if (!atTheTop && priceText) priceText->text = std::to_string((*prices)[static_cast<size_t>(level)]);
}
