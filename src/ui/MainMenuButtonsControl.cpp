/*
 * Compares the run controller's state with its own flags on each frame and sends the button groups
 * in or out on a difference. The dialog flag is checked first and outranks the start of the run
 * and the character's movement. ShowMainMenu resets the flags for a new run, and ShowSome picks
 * the right groups again when a dialog closes.
 */
#include "ui/MainMenuButtonsControl.h"

#include "core/Controller.h"
#include "player/PlayerController.h"
#include "social/Leaderboard.h"
#include "ui/RetractableButton.h"

SingleInstance<MainMenuButtonsControl> MainMenuButtonsControl::mm{"main menu"};

void MainMenuButtonsControl::Awake() {
    mm.Set(this);
    // Everything starts in; the first run's ShowMainMenu brings the menu out.
    HideAll();
}

void MainMenuButtonsControl::OnDestroy() { mm.Clear(this); }

void MainMenuButtonsControl::ShowMainMenu() {
    isMovingNotStarted = true;
    isGameStarted = false;
    isMoving = false;
    shouldHideAll = false;
    // Comes before the two ShowButtons calls, so that forced closing has been stopped by the time
    // the buttons are told to come out.
    ForceUncloseButtons();
    ShowButtons(buttonsToHideOnStart);
    ShowButtons(buttonsToHideOnMove);
}

void MainMenuButtonsControl::HideAllForPreview() {
    HideAll();
    shouldHideAll = true;
}

void MainMenuButtonsControl::HideAll() {
    HideButtons(buttonsToHideOnMove);
    HideButtons(buttonsToHideOnStart);
}

void MainMenuButtonsControl::ShowLeaderboard() { Leaderboard::ShowLeaderboard(); }

void MainMenuButtonsControl::ShowButtons(const std::vector<RetractableButton*>& buttons) {
    for (RetractableButton* b : buttons)
        if (b) b->UncloseButton();
}

void MainMenuButtonsControl::HideButtons(const std::vector<RetractableButton*>& buttons) {
    for (RetractableButton* b : buttons)
        if (b) b->CloseButton();
}

void MainMenuButtonsControl::ForceUncloseButtons() {
    for (const auto* group : {&buttonsToHideOnMove, &buttonsToHideOnStart})
        for (RetractableButton* b : *group)
            if (b) b->StopForcedClosing();
}

void MainMenuButtonsControl::Update() {
    Controller* c = Controller::c;
    if (!c || !c->playerController) return;
    if (shouldHideAll != c->IsDialogVisible) {
        shouldHideAll = c->IsDialogVisible;
        if (!shouldHideAll)
            ShowSome();
        else
            HideAll();
        // The frame ends here after a change: ShowSome has already read the movement into
        // isMoving, so the checks below go on from a matching state in the next frame.
        return;
    }
    // Behind a dialog neither the start nor the movement is followed. A run that started meanwhile
    // is noticed on the frame after the one in which the dialog closed.
    if (shouldHideAll) return;
    if (isMovingNotStarted && c->IsGameStarted()) {
        isMovingNotStarted = false;
        HideButtons(buttonsToHideOnStart);
    }
    const bool moving = c->playerController->isMoving();
    if (moving != isMoving) {
        isMoving = moving;
        if (moving)
            HideButtons(buttonsToHideOnMove);
        else
            ShowButtons(buttonsToHideOnMove);
    }
}

// Reads the movement afresh, since isMoving may have gone stale behind the dialog, and brings the
// start group back only if no start of the run has been noticed yet.
void MainMenuButtonsControl::ShowSome() {
    isMoving =
        Controller::c && Controller::c->playerController && Controller::c->playerController->isMoving();
    if (isMoving)
        HideButtons(buttonsToHideOnMove);
    else
        ShowButtons(buttonsToHideOnMove);
    if (isMovingNotStarted) ShowButtons(buttonsToHideOnStart);
}
