#pragma once
// The notice that the gems do not suffice; its button only closes it.
#include "ui/DialogController.h"

class NoEnoughGemsToBuyCinsDialogController : public DialogController {
  public:
    void CloseAndShowShop() { Hide(); }
};
