/*
 * Starts, restarts and ends runs on a generated track. StartNewGame and PlayAgain share their main
 * steps: show the HUD, open a run record, then hand Controller::c a new track. GameFinished
 * reports the end and starts the missions coroutine. Both starts need Controller::c to be set,
 * while the HUD, camera and dialogs are optional.
 */
#include "core/SinglePlayerGameManager.h"

#include <memory>

#include "analytics/TalvikAnalytics.h"
#include "collectibles/AdvanceCollectiblesSetter.h"
#include "core/CameraFollowsPlayer.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "progression/TrackingEngine.h"
#include "track/SinglePlayerGame.h"
#include "ui/HUDController.h"
#include "ui/UIController.h"

namespace {
void ResetCamera() {
    if (CameraFollowsPlayer::cfp) CameraFollowsPlayer::cfp->StartNewGame();
}
}  // namespace

// Without a controller the level is 6, which is player level 1 (internal level - 5).
int SinglePlayerGameManager::RunLevel() const { return Controller::c ? Controller::c->ProfileLevel() : 6; }

void SinglePlayerGameManager::StartNewGame() {
    score = 0;
    lastScoreDistance = 0;
    ShowModeObjects();
    if (HUDController::hud) HUDController::hud->ShowSPHUD();
    const int level = RunLevel();
    TalvikAnalytics::LogEvent("SingleplayerGame", "NewGame", level);
    ResetCamera();
    Controller::c->NewRunRecord(level);
    TrackingEngine::te().NewSPGame();
    StartGeneratedRun(level);
    lastScoreDistance = 0;
}

void SinglePlayerGameManager::PlayAgain() {
    score = 0;
    lastScoreDistance = 0;
    ShowModeObjects();
    if (HUDController::hud) HUDController::hud->ShowSPHUD();
    const int level = RunLevel();
    TalvikAnalytics::LogEvent("SingleplayerGame", "PlayAgain", level);
    // The old run is torn down first, so the record and track made next belong to the new one.
    Controller::c->DestroyGame();
    Controller::c->NewRunRecord(level);
    StartGeneratedRun(level);
    if (UIController::uic) UIController::uic->HideAllDialogs();
    ResetCamera();
    TrackingEngine::te().NewSPGame();
    score = 0;
    lastScoreDistance = 0;
}

void SinglePlayerGameManager::GameFinished() {
    TrackingEngine::te().SPGameOver();
    StartCoroutine(MissionsRoutine());
}

// The track is new for every run, but its collectibles setter works on the controller's one
// CharsConroller, so daily letters carry over between runs.
void SinglePlayerGameManager::StartGeneratedRun(int level) {
    Controller::c->StartNewGame(std::make_shared<SinglePlayerGame>(
        level, std::make_unique<AdvanceCollectiblesSetter>(Controller::c->GetCharsController())));
}

void SinglePlayerGameManager::OpenContinueDialog() {
    if (UIController::uic) UIController::uic->ShowGreenContinueGameDialog();
}

void SinglePlayerGameManager::OpenGameOverDialog() {
    if (UIController::uic) UIController::uic->ShowSingleplayerGameFinishedDialog();
}
