#pragma once
// The welcome-back dialog of a launch from a retention reminder: closing it, whichever way, pays 5 gems
// once per closing. Hiding all dialogs leaves it open. A greeting the player has not closed yet stays owed
// across starts (a quit or a kill before the close), until a closing pays it.
#include "ui/DialogController.h"

class ReengagementBonusDialog : public DialogController {
  public:
    static constexpr int BONUS_GEMS = 5;

    // Settings-store entry (1) while a greeting is owed.
    static constexpr const char* OWED_KEY = "ReengagementBonusOwed";
    // Marks the greeting owed and flushes the store, so a start that is killed before the close greets again.
    static void Owe();
    static bool Owed();

    void Hide() override;
};
