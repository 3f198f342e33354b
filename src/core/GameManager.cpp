/*
 * Keeps the score and money side of a run and chooses what follows a crash. Distance updates
 * become score, and pickups go to the tracking counters, the run's statistics and the wallet
 * together. A crash starts one delayed routine, whose id is kept so that a later run can cancel
 * it: either the continue dialog or the end of the run. Derived modes supply the level, the
 * dialogs and the final bookkeeping.
 */
#include "core/GameManager.h"

#include <cmath>

#include "audio/AudioController.h"
#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "core/Controller.h"
#include "core/IngameStats.h"
#include "core/SavePoints.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/TrackingEngine.h"
#include "social/SocialCache.h"
#include "social/SocialGaming.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/UiServices.h"

namespace {

bool ScoreDoublerActive() {
    const CollectibleUIController* ui = CollectibleUIController::c;
    return ui && ui->scoreX2 && ui->scoreX2->ItemActive();
}

// The global audio component is used only when there is no run controller; a controller without
// audio means silence.
void Play(void (AudioController::*sound)()) {
    if (AudioController* ac = Controller::c ? Controller::c->GetAudioController() : AudioController::ac)
        (ac->*sound)();
}

}  // namespace

// Works from the floor: 2.5 stays 2 because 2 is even, 3.5 becomes 4, and -2.5 becomes -2.
int GameManager::RoundHalfToEven(float value) {
    const double v = static_cast<double>(value);
    double whole = std::floor(v);
    const double rest = v - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

int GameManager::GetCurrentGems() const { return CurrencyController::cc().Gems(); }

// Level 7 gives 2 points per unit, or 4 with the doubler; level 5 gives none.
int GameManager::GetScoreFactor() const { return (RunLevel() - 5) * (ScoreDoublerActive() ? 2 : 1); }

void GameManager::UpdateScore(float distance) {
    const float newScore = score + (distance - lastScoreDistance) * static_cast<float>(GetScoreFactor());
    // Rounded totals are subtracted instead of rounding the gain, so small frame steps are not
    // lost: 10.4 to 10.6 reports 1, although the gain is only 0.2.
    TrackingEngine::te().ScoreProgress(RoundHalfToEven(newScore) - RoundHalfToEven(score));
    score = newScore;
    lastScoreDistance = distance;
}

void GameManager::GemPickedUp() {
    Play(&AudioController::PlayGemCollected);
    TrackingEngine::te().GemCollected(1);
    IngameStats::GetIGS().AddGems(1);
    CurrencyController::cc().CreditGems(1);
}

void GameManager::CoinPickedUp(const std::string& tag) {
    Play(&AudioController::PlayCoinCollected);
    const int amount = tag == Tags::BRONZE_COIN || tag == Tags::SILVER_COIN || tag == Tags::GOLD_COIN ? 1 : 0;
    TrackingEngine::te().CoinsCollected(amount);
    IngameStats::GetIGS().AddCoins(amount);
    CurrencyController::cc().CreditCoins(amount);
}

int GameManager::GetCurrentCoins() const {
    if (Controller::c && Controller::c->GetDistance() > 0) return IngameStats::GetIGS().GetTotalCoins();
    return CurrencyController::cc().Coins();
}

bool GameManager::SpendGems(int amount) {
    // A refused debit returns before the flush, so nothing is written.
    if (!CurrencyController::cc().DebitAmmount(DebitalbeItemType::GEMS, amount)) return false;
    // A purchase: the paid gems are gone on disk too, not only until the program is killed.
    SavePoints::Flush("continue");
    return true;
}

void GameManager::PlayerCrashed() {
    const Controller* gc = Controller::c;
    const bool videoPays = gc && gc->currentGameTimesContinued == 0 && IsRewardedVideoAvailable();
    const bool gemsPay = gc && GetCurrentGems() >= gc->GetGemsForContinue();
    // Must precede both branches, because pendingDialog_ holds a single id and an overwritten one
    // could no longer be stopped.
    CancelPendingDialog();
    if (videoPays || gemsPay) {
        pendingDialog_ = StartCoroutine(ShowContinueDialog());
    } else {
        // The record is filled before the routine starts, so the challenge is ready by the time
        // the dialog opens.
        PrepareChallenge();
        pendingDialog_ = StartCoroutine(ShowGameOverDialog());
    }
}

void GameManager::CancelPendingDialog() {
    if (pendingDialog_ != 0) StopCoroutine(pendingDialog_);
    pendingDialog_ = 0;
}

Routine GameManager::ShowContinueDialog() {
    co_await WaitForSeconds(DIALOG_DELAY);
    OpenContinueDialog();
}

Routine GameManager::ShowGameOverDialog() {
    // Runs ahead of the wait, so cancelling during the delay drops only the dialog, not the
    // end-of-run work.
    GameFinished();
    co_await WaitForSeconds(DIALOG_DELAY);
    OpenGameOverDialog();
}

Routine GameManager::MissionsRoutine() {
    co_await WaitForSeconds(MISSIONS_SAVE_DELAY);
    // Checked after the wait, since the controller may have gone in those two seconds.
    if (!Controller::c || !Controller::c->missionController) co_return;
    Controller::c->missionController->Update();
    Controller::c->missionController->Save();
}

void GameManager::PrepareChallenge() {
    Controller* gc = Controller::c;
    if (!gc || !gc->socialCache) return;
    gc->socialCache->Score = GetScore();
    gc->socialCache->Distance = gc->GetDistance();
    // Stamps time and game id and keeps the text as the last game, ready to send.
    if (SocialGaming::sg && SocialGaming::sg->socialCache() == gc->socialCache.get())
        SocialGaming::sg->GameOver();
}

bool GameManager::IsRewardedVideoAvailable() const { return UiServices::Get().canPlayVideoAd(); }

void GameManager::ShowModeObjects() {
    gameObject()->SetActive(true);
    if (MainMenuButtonsControl* menu = MainMenuButtonsControl::mm) menu->ShowMainMenu();
}
