#pragma once
// A dialog that closes without touching the run controller's dialog flag: for notes shown over another
// dialog, whose flag must stay as it is.
#include "ui/DialogController.h"

class LightweightDialogController : public DialogController {
  public:
    void Hide() override;
};
