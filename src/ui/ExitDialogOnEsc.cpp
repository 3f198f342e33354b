#include "ui/ExitDialogOnEsc.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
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
    ui->ShowExitDialog();
}
