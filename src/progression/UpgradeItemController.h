#pragma once
// One row of the boosts panel: the power-up's level as pips, the price of the next level on the upgrade
// button, which takes clicks only while the coins suffice; at the highest level a maximum marker replaces
// the button.
#include <array>
#include <vector>

#include "engine/Component.h"

class BoostsController;
class Button;
class GameObject;
class Image;
class TextLabel;

class UpgradeItemController : public Component {
  public:
    BoostsController* bc = nullptr;              // the panel, for the pip colours
    std::vector<Image*> images;                  // the level pips, one per level: six
    const std::array<int, 6>* prices = nullptr;  // set by the panel on creation
    Button* upgradeButton = nullptr;
    // What is shown and hidden with the button (the button and its coin, say); the button's own object when
    // not set.
    GameObject* upgradeButtonObject = nullptr;
    GameObject* maxText = nullptr;  // shown instead of the button at the highest level
    TextLabel* priceText = nullptr;

    int Level() const { return level; }
    // Refreshes the row.
    void SetLevel(int newLevel);
    void UpdateLevel();

    // Whether the row offers the next level for coins the player has.
    bool CanUpgrade() const { return canUpgrade; }

  private:
    int level = 0;
    bool canUpgrade = false;
};
