#pragma once
// The hint after a run that a boost upgrade has become affordable, for players who never bought one; its
// button opens the store on the boosts tab.
#include "ui/DialogController.h"

class EnoughCoinsForUpgrateInfoDialog : public DialogController {
  public:
    // The coins reach the first price of the shield, wings, snail or score-doubler upgrade.
    static bool CanBuyBoost();
    // No upgrade bought yet and one affordable.
    static bool ShouldShowUpgradeAvailableHint();
    void ShowBoosts();
};
