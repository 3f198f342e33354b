#pragma once
// Shows the wallet's gems and coins in two labels, refreshed in the frame a balance changes; the boosts
// panel is refreshed with them, since its buttons depend on the coins.
#include "engine/Component.h"

class BoostsController;
class TextLabel;

class GemsAndCoinsAmountSetter : public Component {
  public:
    TextLabel* gemsAmountText = nullptr;
    TextLabel* coinsAmountText = nullptr;
    BoostsController* bc = nullptr;  // may be left out where no boosts panel is shown
    // The balances last shown; -1 until the first frame.
    int cgems = -1;
    int ccoins = -1;

  protected:
    void Update() override;
};
