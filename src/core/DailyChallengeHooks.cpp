// The run controller's part in the daily word hunt: today's letters parked at start-up, a collected letter
// counted, the completed challenge rewarded, and the challenge saved soon after the player stops or dies.
#include "audio/AudioController.h"
#include "collectibles/CollectibleCharactersController.h"
#include "core/Cache.h"
#include "core/Controller.h"
#include "core/Tags.h"
#include "daily/CharsConroller.h"
#include "engine/GameObject.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "ui/DropDown.h"

namespace {
constexpr float SAVE_DC_DELAY = 0.1f;
}  // namespace

void Controller::ParkDailyLetters() {
    if (!cache) return;
    const std::string& word = charsController->NextWord();
    for (size_t i = 0; i < word.size(); ++i) {
        const float x = 10.0f + static_cast<float>(i);
        for (const char* tag : {Tags::CHAR, Tags::PROG_CHAR}) {
            GameObject* letter = cache->GetObject(tag);
            if (!letter) continue;
            if (auto* ccc = letter->GetComponent<CollectibleCharactersController>()) ccc->SetChar(word[i]);
            letter->transform.SetPosition({x, tag == Tags::CHAR ? 10.0f : 0.0f, 0});
        }
    }
}

void Controller::DCCharCollected(char) {
    mustSaveDC = true;
    TrackingEngine::te().DaillyLetterCollected();
    // A spare letter picked up after the word was completed counts nothing more and pays no second reward.
    const bool counted = charsController->CharCollected();
    if (counted && charsController->IsDailyChallengeCompletedForToday()) {
        DailyChallengeCompleted();
    } else if (AudioController* audio = GetAudioController()) {
        audio->PlayCharCollected();
    }
    if (DropDown* dd = DropDown::dd) dd->ShowDCProgress();
}

void Controller::DailyChallengeCompleted() {
    const int day = charsController->challengeDay;
    TrackingEngine::te().DailyChallengeCompleted(day);
    if (AudioController* audio = GetAudioController()) audio->PlayDCComplete();
    const CharsConroller::Reward reward = CharsConroller::RewardFor(day);
    if (reward.coins > 0) CurrencyController::cc().CreditCoins(reward.coins);
    if (reward.gems > 0) CurrencyController::cc().CreditGems(reward.gems);
    // Stored with the challenge: a challenge saved as complete without its reward would lose the reward.
    dailyRewardUnsaved_ = reward.coins > 0 || reward.gems > 0;
}

void Controller::SaveDailyChallengeSoon() {
    // The run asks every frame while the player stands still; one waiting save covers them all.
    if (dailySaveWaiting_) return;
    dailySaveWaiting_ = true;
    StartCoroutine(SaveDailyChallenge());
}

Routine Controller::SaveDailyChallenge() {
    co_await WaitForSeconds(SAVE_DC_DELAY);
    dailySaveWaiting_ = false;
    // Saved even when a new run cleared the flag meanwhile: the letter was collected all the same.
    mustSaveDC = true;
    SavePendingDailyChallenge();
}

void Controller::SavePendingDailyChallenge() {
    if (!mustSaveDC || !charsController) return;
    mustSaveDC = false;
    charsController->SaveAll();
    if (dailyRewardUnsaved_) CurrencyController::cc().Save();
    dailyRewardUnsaved_ = false;
}
