/*
 * Replays the record in `sc` and measures the player against its score. StartNewGame and PlayAgain
 * both go through StartReplay, which resets the counters and hands the run controller a
 * ChallengeGame built on the record. During the run UpdateScore watches for the friend's score,
 * and at the end IsChallengeMastered picks the won or the failed dialog. `sc` has to be set before
 * the start; without it no run begins, and the score and gem queries count the friend's values as
 * 0.
 */
#include "core/ChallengeGameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "collectibles/ChallengeCollectiblesSetter.h"
#include "core/CameraFollowsPlayer.h"
#include "core/Controller.h"
#include "core/IngameStats.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "progression/TrackingEngine.h"
#include "social/SocialCache.h"
#include "social/SocialGaming.h"
#include "track/ChallengeGame.h"
#include "track/NewTileController.h"
#include "ui/DropDown.h"
#include "ui/HUDController.h"
#include "ui/UIController.h"

// A received record's level is outside input: the score counts at the level the replay's tiles are drawn
// at, so a level far outside the program's own cannot overflow the score factor.
int ChallengeGameManager::RunLevel() const {
    return sc ? std::clamp(sc->GameLevel, NewTileController::MIN_LEVEL, NewTileController::MAX_LEVEL) : 6;
}

int ChallengeGameManager::GetCurrentGems() const { return (sc ? sc->UsedGems : 0) - gemsSpent; }

// A refusal changes nothing. With 3 recorded gems and 2 spent, a request for 1 succeeds and a
// request for 2 fails.
bool ChallengeGameManager::SpendGems(int amount) {
    if (gemsSpent + amount > (sc ? sc->UsedGems : 0)) return false;
    gemsSpent += amount;
    return true;
}

void ChallengeGameManager::UpdateScore(float distance) {
    GameManager::UpdateScore(distance);
    // The flag limits the applause and the drop-down to one time per run; StartReplay sets it
    // again.
    if (isGameNotWonYet && sc && GetScore() >= sc->Score) {
        isGameNotWonYet = false;
        if (AudioController* ac = Controller::c ? Controller::c->GetAudioController() : nullptr)
            ac->PlayApplause();
        // The run goes on.
        if (DropDown* dd = DropDown::dd) dd->ShowChallengeWon();
    }
}

// The friend's score comes from a received record and may be any int: the difference is taken wide.
int ChallengeGameManager::GetScoreDiff() const {
    // A friend's score of -2147483648 against 0 gives 2147483648, one more than a 32-bit int
    // holds, and is clamped to 2147483647.
    const std::int64_t diff = std::int64_t{GetScore()} - (sc ? sc->Score : 0);
    return static_cast<int>(
        std::clamp<std::int64_t>(diff, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A tie counts as mastered, by the same test that UpdateScore uses for the win.
bool ChallengeGameManager::IsChallengeMastered() const { return GetScore() >= (sc ? sc->Score : 0); }

void ChallengeGameManager::StartNewGame() { StartReplay("ChallengeGameNew", "New", true); }

void ChallengeGameManager::PlayAgain() {
    // The old tiles have to go before StartReplay lays the new run's, or they would be removed
    // along with them.
    Controller::c->DestroyGame();
    StartReplay("ChallengeGameReplay", "Replay", false);
    if (UIController::uic) UIController::uic->HideAllDialogs();
}

void ChallengeGameManager::GameFinished() {
    TrackingEngine::te().ChallengeGameOver(IsChallengeMastered());
    StartCoroutine(MissionsRoutine());
}

void ChallengeGameManager::OpenContinueDialog() {
    if (UIController::uic) UIController::uic->ShowBlueContinueGameDialog();
}

void ChallengeGameManager::OpenGameOverDialog() {
    if (IsChallengeMastered()) {
        ShowChallengeWonDialog();
        return;
    }
    if (UIController::uic)
        UIController::uic->ShowChallengeGameFailedDialog(GetScore(), GetScoreDiff(),
                                                         IngameStats::GetIGS().GetTotalCoins());
}

void ChallengeGameManager::ShowChallengeWonDialog() {
    if (sc && SocialGaming::cm) SocialGaming::cm->AddMasteredChallenge(sc->GameId.value_or(""));
    // The last argument is false only for a record marked as a good challenge game; any other
    // record, or none, gives true.
    if (UIController::uic)
        UIController::uic->ShowChallengeWonDialog(GetScore(), GetScoreDiff(),
                                                  IngameStats::GetIGS().GetTotalCoins(),
                                                  !(sc && sc->IsGoodChallengeGame));
}

void ChallengeGameManager::ShowNewChallengeInfoDialog() {
    if (UIController::uic && sc) UIController::uic->ShowNewChallengeInfoDialog(sc->UserName.value_or(""), sc);
}

// Without a record this stops after the score is zeroed and the mode's objects and HUD are shown,
// so the controller's run state stays as it was.
void ChallengeGameManager::StartReplay(const char* analyticsEvent, const char* analyticsValue,
                                       bool countNewGame) {
    score = 0;
    lastScoreDistance = 0;
    ShowModeObjects();
    if (HUDController::hud) HUDController::hud->ShowChallengeHUD();
    if (!sc) {
        Debug::LogError("ChallengeGameManager: no challenge record to replay");
        return;
    }
    TalvikAnalytics::LogEvent(analyticsEvent, sc->IsGoodChallengeGame ? "GoodGame" : "NormalGame",
                              analyticsValue);
    if (CameraFollowsPlayer::cfp) CameraFollowsPlayer::cfp->StartNewGame();
    // Gives the controller a new record for the level before the run starts.
    Controller::c->NewRunRecord(sc->GameLevel);
    if (countNewGame) TrackingEngine::te().NewCHGame();
    Controller::c->StartNewGame(
        std::make_shared<ChallengeGame>(sc, std::make_unique<ChallengeCollectiblesSetter>()));
    // By now the controller has set its distance back to 0, so the next score update measures from
    // the start of the track, with the win open again and the friend's gems unspent.
    lastScoreDistance = 0;
    isGameNotWonYet = true;
    gemsSpent = 0;
}
