/*
 * Waits for the start-up to settle, then opens the one requested dialog, in a single attempt.
 * Update polls every frame until its conditions hold and then picks a branch by name. Some
 * variants first replace slots in UiServices so that an offer seems to be available, some dialogs
 * get sample figures, and a name without a branch is looked up among the UIController's fields.
 * Knows tests a name against the same choices without needing a scene.
 */
#include "app/DialogPreview.h"

#include <memory>

#include "app/AdsPreview.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "rating/RatingManager.h"
#include "social/SocialCache.h"
#include "ui/DialogController.h"
#include "ui/LoadingDialogController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

bool DialogPreview::Knows(const std::string& name) {
    if (name == "continueGameDialog.blue" || name == "continueGameDialog.video" ||
        name == "gameFinished.offers" || name == "ratingDialog" || AdsPreview::Knows(name))
        return true;
    for (const char* field : UIController::FIELD_NAMES)
        if (name == field) return true;
    return false;
}

void DialogPreview::Update() {
    // After the loading screen, which hides every dialog when it ends.
    if (opened_ || Time::frameCount() < OPEN_AT_FRAME || LoadingDialogController::ldc) return;
    // Set before the UIController is looked up, so if there is none the preview gives up instead
    // of trying again every frame.
    opened_ = true;
    UIController* ui = UIController::uic;
    if (!ui) return;
    if (dialog == "continueGameDialog") {
        ui->ShowGreenContinueGameDialog();
    } else if (dialog == "continueGameDialog.blue") {
        ui->ShowBlueContinueGameDialog();
    } else if (dialog == "continueGameDialog.video") {
        // As it looks with a video on offer (no video plays: the slot answers "available" only).
        UiServices::Get().canPlayVideoAd = [] { return true; };
        ui->ShowGreenContinueGameDialog();
    } else if (dialog == "gameFinished.offers") {
        // The slots are replaced before the dialog is opened, so that it finds the offers already
        // there; nothing here puts them back.
        UiServices::Get().canPlayVideoAd = [] { return true; };
        UiServices::Get().shouldOfferChallenge = [] { return true; };
        ui->ShowSingleplayerGameFinishedDialog();
    } else if (dialog == "gameFinished") {
        ui->ShowSingleplayerGameFinishedDialog();
    } else if (dialog == "ratingDialog") {
        if (RatingManager::rm) RatingManager::rm->OpenPrompt();
    } else if (dialog == "challengeWonDialog") {
        ui->ShowChallengeWonDialog(1234, 234, 17, true);
    } else if (dialog == "challengeGameFailedDialog") {
        ui->ShowChallengeGameFailedDialog(800, -434, 12);
    } else if (dialog == "newChallengeInfoDialog") {
        auto sc = std::make_shared<SocialCache>(8);
        sc->Score = 1234;
        ui->ShowNewChallengeInfoDialog("Alex", sc);
    } else if (AdsPreview::Knows(dialog)) {
        // The ad layer opens its own views (AdsPreview).
    } else {
        for (const UIController::Named& field : ui->Fields())
            if (dialog == field.name && field.dialog) {
                // The dialog is shown directly here, not through a UIController method, so the run
                // controller's flag is set by hand first. A field whose name matches but whose
                // dialog is null never gets this far and ends at the error below.
                if (Controller::c) Controller::c->IsDialogVisible = true;
                field.dialog->Show();
                return;
            }
        Debug::LogError("--dialog: no dialog named " + dialog);
    }
}
