#include "ui/LightweightDialogController.h"

#include "core/Controller.h"

void LightweightDialogController::Hide() {
    // The base clears the flag; put back what it was.
    const bool flag = Controller::c && Controller::c->IsDialogVisible;
    DialogController::Hide();
    SetRunDialogFlag(flag);
}
