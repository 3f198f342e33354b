#include "rating/RatingManager.h"

#include "core/Controller.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "rating/RatingDialog.h"
#include "ui/DialogController.h"
#include "ui/LoadingDialogController.h"
#include "ui/UIController.h"

SingleInstance<RatingManager> RatingManager::rm{"rating manager"};

RatingManager::~RatingManager() { rm.Clear(this); }

void RatingManager::Awake() {
    rm.Set(this);
    if (dialogUI) dialogUI->Manager = this;  // also while silenced: the dialog preview can open it
    RatingScheduler::RepairStoredValues();
    if (IsSilenced()) {
        if (PlayerPrefs::GetInt(neverShowKey, 0) != PlayerPrefs::GetInt(neverShowKey, 1)) {
            Debug::LogError("RatingManager.NeverShow is not a whole number; the rating prompt stays silent");
            PlayerPrefs::SetInt(neverShowKey, 1);  // said once
        }
        return;
    }
    MakeScheduler();
}

void RatingManager::OnDestroy() { rm.Clear(this); }

void RatingManager::MakeScheduler() {
    // The schedule decides at the end of a run, while the end-of-run dialog comes up: the prompt waits
    // until that dialog has been left and the next run stands still, so it never covers a decision.
    scheduler = std::make_unique<RatingScheduler>(configuration, [this] { waiting_ = true; });
}

bool RatingManager::IsSilenced() {
    if (!PlayerPrefs::HasKey(neverShowKey)) return false;
    const int value = PlayerPrefs::GetInt(neverShowKey, 0);
    // An entry that is not a whole number may have been the player's "never": better silent than nagging.
    return value != 0 || value != PlayerPrefs::GetInt(neverShowKey, 1);
}

void RatingManager::IncrementCustomEventCount() {
    if (IsSilenced() || !scheduler) return;
    scheduler->IncrementCustomEventCount();
}

void RatingManager::LaunchRatePage() { Application::OpenURL(androidUrl); }

void RatingManager::Stop() {
    PlayerPrefs::SetInt(neverShowKey, 1);
    PlayerPrefs::Save();
    waiting_ = false;
}

void RatingManager::ResetStoredState() {
    PlayerPrefs::DeleteKey(neverShowKey);
    RatingScheduler::DeleteStoredValues();
    if (!scheduler) MakeScheduler();
    waiting_ = false;
}

bool RatingManager::IsPromptOpen() const { return dialogUI && dialogUI->IsVisible(); }

void RatingManager::OpenPrompt() {
    waiting_ = false;
    if (!dialogUI) return;
    if (Controller::c) Controller::c->IsDialogVisible = true;
    dialogUI->Show();
}

bool RatingManager::AnotherDialogIsOpen() {
    if (const UIController* ui = UIController::uic)
        for (const UIController::Named& field : ui->Fields())
            if (field.dialog && field.dialog->IsVisible()) return true;
    return false;
}

bool RatingManager::IsCalmMoment() {
    const Controller* gc = Controller::c;
    if (!gc || !gc->playerController || gc->IsDialogVisible || gc->IsMoving) return false;
    if (LoadingDialogController::ldc) return false;
    // A run set up and waiting for its first press: not a crashed run whose dialog is about to come.
    if (gc->currentState != UpdateState::GameIsRunning || gc->GetDistance() > 0) return false;
    return !AnotherDialogIsOpen();
}

void RatingManager::Update() {
    if (IsPromptOpen()) {
        // A dialog that came up meanwhile (a house ad's, a friend's challenge) goes first; the prompt
        // comes back when it is calm again.
        if (AnotherDialogIsOpen()) {
            dialogUI->StepAside();
            waiting_ = true;
            return;
        }
        // Whatever cleared the run's dialog flag meanwhile (a new run hides the other dialogs), the
        // character stays still while the prompt is up.
        if (Controller::c) Controller::c->IsDialogVisible = true;
        return;
    }
    if (waiting_ && !IsSilenced() && IsCalmMoment()) OpenPrompt();
}
