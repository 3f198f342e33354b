#include "ui/ExitDialogOnEsc.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "player/PlayerController.h"
#include "ui/DialogController.h"
#include "ui/LoadingDialogController.h"
#include "ui/UIController.h"

void ExitDialogOnEsc::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (!Controller::c || Controller::c->IsDialogVisible || LoadingDialogController::ldc) return;
    UIController* ui = UIController::uic;
    if (!ui) return;
    // A dialog still on screen (open or fading out after this key closed it) keeps the key for itself.
    for (const UIController::Named& field : ui->Fields())
        if (field.dialog && field.dialog->gameObject()->activeSelf()) return;
    // A moving run pauses first, as on a lifted finger: a dialog does not stop a hold, and the run would go
    // on unseen under the question. A new press goes on after it.
    if (PlayerController* player = Controller::c->playerController; player && player->isMoving())
        player->Pause();
    ui->ShowExitDialog();
}
