/*
 * Runs the level part of the end screen in two stages: the result is stored first, then shown as
 * an animation. OnEnable must come before StartCounting, because it decides whether a next level
 * exists and resets the flags that StartCounting raises. Update then moves the score and the bar
 * until Finish stops it, and changes nothing in the profile. A purchase may come during the count
 * or after it and ends in the same Finish.
 */
#include "ui/NextLevelController.h"

#include <algorithm>
#include <cmath>

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/IngameStats.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "progression/CurrencyController.h"
#include "storage/GameStats.h"
#include "track/NewTileController.h"
#include "ui/DialogLook.h"

namespace {

GameStats* Profile() { return Controller::c ? &Controller::c->GetGameStats() : GameStats::gs(); }

AudioController* Audio() { return Controller::c ? Controller::c->GetAudioController() : AudioController::ac; }

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

int NextLevelController::Total() { return IngameStats::GetIGS().GetTotalScore(); }

void NextLevelController::OnEnable() {
    isUpdating = false;
    isNotFinished = false;
    SetShown(finishedSign, false);
    const GameStats* gs = Profile();
    // A missing profile is treated like the last level, so no unlock is offered without one.
    noMorLevels = !gs || gs->Level >= NewTileController::MAX_LEVEL;
    SetShown(unlockButton, !noMorLevels);
    SetShown(commingSoon, noMorLevels);
}

void NextLevelController::StartCounting() {
    cprogress = cscore = ctime = lastPST = 0;
    isUpdating = true;
    isNotFinished = true;
    GameStats* gs = Profile();
    if (!gs) return;
    // Read before the stored value is overwritten below, so the bar can start from the progress
    // held before this run.
    progress = gs->CurrentProgress;
    currentProgress = IngameStats::GetIGS().GetCurrentProgress();
    if (noMorLevels) {
        // A cover fill of 1 leaves the bar empty; Update does not touch the bar when there is no
        // further level.
        if (coverImage) coverImage->fillAmount = 1;
        gs->CurrentProgress = 0;
        isUnlocked = false;
    } else {
        // Example: 0.3 stored plus 0.4 from the run stores 0.7, while 0.7 plus 0.5 gives 1.2 and
        // raises the level.
        const float p = progress + currentProgress;
        isUnlocked = p >= 1;
        if (isUnlocked) {
            // Progress beyond the level is dropped: the next level starts empty.
            gs->CurrentProgress = 0;
            gs->SetLevel(gs->Level + 1);
        } else {
            gs->CurrentProgress = p;
        }
    }
    IngameStats::GetIGS().Save();
    // Comes after the commit, since the price depends on isUnlocked and on the progress just
    // stored.
    ShowPrice();
}

int NextLevelController::GetGemsToUnclock() const {
    if (isUnlocked) return 0;
    const GameStats* gs = Profile();
    if (!gs) return 0;
    const double playerLevel = gs->Level - 5;
    // The full price is the level's rank, counted from 1 at level 5, to the power of magic, scaled
    // by the missing share and rounded up. Level 6 with half the progress: 2 to the power 1.943 is
    // about 3.85, times 0.5 is 1.92, so 2 gems.
    return static_cast<int>(std::ceil(std::pow(playerLevel + 1, static_cast<double>(magic)) *
                                      (1.0 - static_cast<double>(gs->CurrentProgress))));
}

void NextLevelController::UnlockNextLevel() {
    if (isUnlocked || noMorLevels) return;
    BuyUnlock();
}

void NextLevelController::BuyUnlock() {
    // The price is worked out from the stored progress and taken from the stored balance, never from
    // what the label shows.
    const int price = GetGemsToUnclock();
    // Zero means the level is already reached or there is no profile; neither may lead to a debit
    // or a level-up.
    if (price <= 0) return;
    if (CurrencyController::cc().DebitGems(price)) UnlockBought(price);
}

void NextLevelController::UnlockBought(int price) {
    TalvikAnalytics::LogEvent("Level", "UnlockWithGems", price);
    // Set before Finish, which shows the banner and plays the sound only for an unlocked level.
    isUnlocked = true;
    if (GameStats* gs = Profile()) {
        gs->CurrentProgress = 0;
        gs->SetLevel(gs->Level + 1);
    }
    // Stops a count still in progress, so the full bar and final score written below are not
    // overwritten by Update.
    Finish();
    if (coverImage) coverImage->fillAmount = 0;
    if (scoreText) scoreText->text = std::to_string(Total());
    if (gemsToUnlock) gemsToUnlock->text = "0";
    // The profile save flushes the store: the paid gems go with it.
    CurrencyController::cc().Save();
    IngameStats::GetIGS().Save();
}

void NextLevelController::RewardDoubled() { ShowPrice(); }

void NextLevelController::ShowPrice() {
    if (!gemsToUnlock) return;
    const int price = noMorLevels ? 0 : GetGemsToUnclock();
    const int gems = Controller::c && Controller::c->gm ? Controller::c->gm->GetCurrentGems()
                                                        : CurrencyController::cc().Gems();
    gemsToUnlock->text = std::to_string(price);
    gemsToUnlock->color = gems < price ? DialogLook::WARNING : DialogLook::TEXT;
}

void NextLevelController::Finish() {
    isNotFinished = false;
    if (isUnlocked) {
        SetShown(finishedSign, true);
        SetShown(unlockButton, false);
        if (AudioController* ac = Audio()) ac->PlayExcellent();
    }
}

void NextLevelController::Update() {
    if (!isUpdating || !isNotFinished) return;
    const int total = Total();
    if (!noMorLevels) {
        // The run's share grows with the score counted so far; the test for a zero total avoids a
        // division by zero.
        const float shown = std::min(
            1.0f, progress + (total != 0 ? currentProgress * cscore / static_cast<float>(total) : 0.0f));
        cprogress = shown;
        if (coverImage) coverImage->fillAmount = 1 - shown;
    }
    ctime += Time::deltaTime();
    // The count speeds up with time: about 36 points after one second and 153 after two, capped at
    // the total.
    const float target =
        std::min(static_cast<float>(total), ctime * progressFactor * std::pow(ctime + 1, 1.85f));
    cscore = static_cast<float>(GameManager::RoundHalfToEven(target));
    if (cscore == static_cast<float>(total)) {
        Finish();
    } else if (cscore < static_cast<float>(total)) {
        // The gap between ticks shrinks from 0.26 s to 0.06 s, reached once lastPST is 6. At most
        // one tick plays per frame.
        const float step = 0.26f - std::min(0.2f, lastPST / 30);
        if (ctime > lastPST + step) {
            if (AudioController* ac = Audio()) ac->PlayScoreCount();
            lastPST += step;
        }
    }
    if (scoreText) scoreText->text = std::to_string(static_cast<int>(cscore));
}
