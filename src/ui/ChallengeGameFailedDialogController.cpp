/*
 * Fills in the result of a lost challenge and turns a button or the back key into a single
 * follow-up run. PlayAgain and NewGame both go through Act, which starts the run directly or, when
 * an interstitial can be shown, through the delayed ActAfterAd.
 */
#include "ui/ChallengeGameFailedDialogController.h"

#include "core/Controller.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "ui/DialogLook.h"
#include "ui/UiServices.h"

void ChallengeGameFailedDialogController::Start() {
    if (!arrowRT) return;
    DialogLook::SpinAndPulse(*arrowRT);
}

void ChallengeGameFailedDialogController::Show(int score, int scoreDiff, int coins) {
    if (scoreText) scoreText->text = std::to_string(score);
    if (scoreDiffText) scoreDiffText->text = std::to_string(scoreDiff);
    if (coinsText) coinsText->text = std::to_string(coins);
    // The difference is signed: a score of 1200 with a difference of -300 gives 1500. Widening to
    // long long keeps the subtraction from overflowing int.
    if (friendScoreText) friendScoreText->text = std::to_string(static_cast<long long>(score) - scoreDiff);
    DialogController::Show();
    // Rearms Act for this opening.
    pending_ = false;
}

void ChallengeGameFailedDialogController::Step() {
    if (Input::GetKeyDown(KeyCode::Escape)) PlayAgain();
}

void ChallengeGameFailedDialogController::PlayAgain() { Act(true); }

void ChallengeGameFailedDialogController::NewGame() { Act(false); }

void ChallengeGameFailedDialogController::Act(bool replay) {
    // One action per opening, whatever presses and keys arrive meanwhile.
    if (pending_) return;
    pending_ = true;
    UiServices& services = UiServices::Get();
    if (services.canShowInterstitial()) {
        // The delayed start is queued before the ad is requested, and the return keeps the direct
        // path below from starting a second run.
        if (Controller::c) Controller::c->StartCoroutine(ActAfterAd(replay));
        services.showInterstitial();
        return;
    }
    if (!Controller::c) return;
    if (replay && Controller::c->gm)
        Controller::c->gm->PlayAgain();
    else if (!replay)
        Controller::c->PlayNewSPGame();
}

Routine ChallengeGameFailedDialogController::ActAfterAd(bool replay) {
    co_await WaitForSeconds(INTERSTITIAL_DELAY);
    // The controller is looked up again because it may have gone during the wait.
    if (!Controller::c) co_return;
    if (replay && Controller::c->gm)
        Controller::c->gm->PlayAgain();
    else if (!replay)
        Controller::c->PlayNewSPGame();
}
