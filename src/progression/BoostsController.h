#pragma once
// The store's boosts panel: sells the next upgrade level of the shield, the wings, the snail and the score
// doubler for coins, one row each. Haste has a price table and a purchase operation but no row.
#include <array>

#include "collectibles/PowerUps.h"
#include "engine/Component.h"
#include "engine/Math.h"

class UpgradeItemController;
class UpgradesManager;

class BoostsController : public Component {
  public:
    // Entry n is the price of going from level n to n + 1.
    using PriceTable = PowerUp::Prices;
    static constexpr PriceTable shieldUpgradePrices = {200, 700, 2500, 8500, 25000, 150000};
    static constexpr PriceTable wingsUpgradePrices = {200, 700, 2500, 8500, 25000, 150000};
    static constexpr PriceTable snailUpgradePrices = {200, 700, 2500, 8500, 25000, 150000};
    static constexpr PriceTable scoreUpgradePrices = {200, 700, 2500, 8500, 25000, 150000};
    static constexpr PriceTable hasteUpgradePrices = {200, 700, 2500, 8500, 25000, 150000};

    UpgradeItemController* shieldController = nullptr;
    UpgradeItemController* wingsController = nullptr;
    UpgradeItemController* snailController = nullptr;
    UpgradeItemController* scoreController = nullptr;
    Color onColor = Color::FromBytes(255, 196, 40);  // pips of reached levels
    Color offColor = Color(1, 1, 1, 0.25f);          // pips of levels still to buy

    // Each buys the next level when the coins suffice: the level is saved, the event reported, the panel
    // refreshed and the wallet saved. At the highest level, or without the coins, nothing happens.
    void UpgradeShield() { Upgrade(PowerUpKind::SHIELD); }
    void UpgradeWings() { Upgrade(PowerUpKind::WINGS); }
    void UpgradeSnail() { Upgrade(PowerUpKind::SNAIL); }
    void UpgradeScore() { Upgrade(PowerUpKind::SCORE_X2); }
    void UpgradeHaste() { Upgrade(PowerUpKind::HASTE); }
    void Upgrade(PowerUpKind kind);

    // Each row's level from the upgrades manager. Also called whenever a balance changes, since a row's
    // button depends on the coins.
    void UpdateBoostsPanel();

  protected:
    void Awake() override;
};
