#pragma once
// One row of the boosts panel: the power-up's level as six pips, the price of the next level and the
// upgrade button, which takes clicks only while the coins suffice; at the highest level a maximum marker
// replaces button and price.
#include <array>
#include <vector>

#include "engine/Component.h"

class BoostsController;
class GameObject;

class UpgradeItemController : public Component {
  public:
    BoostsController* bc = nullptr;              // the panel, for the pip colours
    const std::array<int, 6>* prices = nullptr;  // set by the panel on creation
    GameObject* maxText = nullptr;               // shown instead of the button at the highest level
    GameObject* upgradeButtonObject = nullptr;

    int Level() const { return level; }
    // Refreshes the row.
    void SetLevel(int newLevel);
    void UpdateLevel();

    // What the row shows, for tests and reports.
    bool ShowsMaximum() const { return showsMaximum; }
    bool CanUpgrade() const { return canUpgrade; }

  private:
    int level = 0;
    bool showsMaximum = false;
    bool canUpgrade = false;
};
