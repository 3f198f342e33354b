/*
 * Shows or hides its own object and mirrors that state into the run controller's dialog flag;
 * without a controller only the panel changes.
 */
#include "core/GameFinishedController.h"

#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void GameFinishedController::ShowGameFinishedDialog() {
    gameObject()->SetActive(true);
    if (Controller* run = RunController()) run->IsDialogVisible = true;
}

void GameFinishedController::HidGameFinishedDialog() {
    gameObject()->SetActive(false);
    if (Controller* run = RunController()) run->IsDialogVisible = false;
}

Controller* GameFinishedController::RunController() {
    // The result is kept in gc, so the search repeats only while nothing was found.
    if (!gc)
        if (GameObject* central = scene().FindWithTag(Tags::GAME_CONTROLLER))
            gc = central->GetComponent<Controller>();
    return gc;
}
