#pragma once
// The welcome-back dialog of a launch from a retention reminder: closing it, whichever way, pays 5 gems
// once per closing. Hiding all dialogs leaves it open.
#include "ui/DialogController.h"

class ReengagementBonusDialog : public DialogController {
  public:
    static constexpr int BONUS_GEMS = 5;

    void Hide() override;
};
