/*
 * Displays a won challenge, credits its reward on opening and can credit the same amount once more
 * after a video. Show sets the reward kind before the rows are switched and GiveReward pays, since
 * both read isCoinsReward. VideoWatched repeats GiveReward under the doubled_ guard, and NewGame
 * leaves for a single-player run, after an interstitial if one can be shown.
 */
#include "ui/ChallengeWonDialogController.h"

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "progression/CurrencyController.h"
#include "ui/UiServices.h"

namespace {

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void Write(TextLabel* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void ChallengeWonDialogController::Awake() {
    if (playIcon) {
        // An endless pulse: 0.2 seconds up to 1.1 and 0.6 seconds back to 1, so one cycle lasts
        // 0.8 seconds.
        auto pulse = Tweens::CreateSequence(*playIcon->gameObject());
        pulse->Append(Tweens::ScaleTo(*playIcon, 1.1f, 0.2f));
        pulse->Append(Tweens::ScaleTo(*playIcon, 1.0f, 0.6f));
        pulse->SetLoops(-1);
    }
    // The labels come from the constants that are paid out, so they stay in step: 200 coins read
    // "200x" and the doubled label "400x".
    Write(rewardCoinsText, std::to_string(REWARD_COINS) + "x");
    Write(rewardCoinsDoubleText, std::to_string(2 * REWARD_COINS) + "x");
    Write(rewardGemsText, std::to_string(REWARD_GEMS) + "x");
    Write(rewardGemsDoubleText, std::to_string(2 * REWARD_GEMS) + "x");
}

void ChallengeWonDialogController::Show(int score, int scoreDiff, int coins, bool coinsReward) {
    // A second opening while the dialog is up would pay the reward twice.
    if (IsVisible()) return;
    Write(scoreText, std::to_string(score));
    Write(scoreDiffText, std::to_string(scoreDiff));
    // A score of 900 with a difference of 150 shows 750 for the friend; the subtraction is done in
    // long long so that it cannot overflow int.
    Write(friendScoreText, std::to_string(static_cast<long long>(score) - scoreDiff));
    Write(coinsText, std::to_string(coins));
    isCoinsReward = coinsReward;
    SetRewardType(true);
    SetCoinsReward();
    DialogController::Show();
    // Both guards are per opening, so they are reset here before the player can start a new game
    // or earn the double.
    newGamePending_ = false;
    doubled_ = false;
    SetShown(doubleRewardButton, UiServices::Get().canPlayVideoAd());
    GiveReward();
}

void ChallengeWonDialogController::Step() {
    if (Input::GetKeyDown(KeyCode::Escape)) NewGame();
}

void ChallengeWonDialogController::NewGame() {
    // Repeated presses or back keys while the ad delay runs must not start several games.
    if (newGamePending_) return;
    newGamePending_ = true;
    UiServices& services = UiServices::Get();
    if (services.canShowInterstitial()) {
        if (Controller::c) Controller::c->StartCoroutine(NewGameAfterAd());
        services.showInterstitial();
        return;
    }
    if (Controller::c) Controller::c->PlayNewSPGame();
}

Routine ChallengeWonDialogController::NewGameAfterAd() {
    co_await WaitForSeconds(INTERSTITIAL_DELAY);
    if (Controller::c) Controller::c->PlayNewSPGame();
}

void ChallengeWonDialogController::PlayDoubleRewardVideo() {
    // The button goes before the video is requested, so one opening offers the video once, even if
    // it fails.
    SetShown(doubleRewardButton, false);
    UiServices::Get().playVideoAd([this] { VideoWatched(); }, [this] { VideoWatchFailed(); });
}

void ChallengeWonDialogController::VideoWatched() {
    // The callback can come late or twice; it pays only while the dialog is open and the double is
    // still unpaid.
    if (doubled_ || !IsVisible()) return;
    doubled_ = true;
    TalvikAnalytics::LogEvent("Challenge", "RewardedVideo", "DoubleReward");
    Debug::Log("video watched");
    SetRewardType(false);
    // Doubling pays the base amount a second time: 200 coins on opening plus 200 here make the 400
    // on the label.
    GiveReward();
}

void ChallengeWonDialogController::VideoWatchFailed() { Debug::Log("video watch failed"); }

void ChallengeWonDialogController::GiveReward() {
    if (isCoinsReward)
        RewardCoins();
    else
        RewardGems();
}

void ChallengeWonDialogController::RewardCoins() {
    CurrencyController::cc().CreditCoins(REWARD_COINS);
    // Without a controller the sound falls back to the global audio controller, and with neither
    // the reward is still credited and saved.
    if (AudioController* ac = Controller::c ? Controller::c->GetAudioController() : AudioController::ac)
        ac->PlayContinueGame();
    CurrencyController::cc().Save();
}

void ChallengeWonDialogController::RewardGems() {
    CurrencyController::cc().CreditGems(REWARD_GEMS);
    if (AudioController* ac = Controller::c ? Controller::c->GetAudioController() : AudioController::ac)
        ac->PlayContinueGame();
    CurrencyController::cc().Save();
}

// Switches the coin and gem variants together; SetCoinsReward decides separately which currency is
// shown, so neither call depends on the other's order.
void ChallengeWonDialogController::SetRewardType(bool isNormal) {
    SetShown(coinsRewardN, isNormal);
    SetShown(gemsRewardN, isNormal);
    SetShown(coinsRewardD, !isNormal);
    SetShown(gemsRewardD, !isNormal);
}

void ChallengeWonDialogController::SetCoinsReward() {
    SetShown(coinsReward, isCoinsReward);
    SetShown(gemsReward, !isCoinsReward);
}
