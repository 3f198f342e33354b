/*
 * Fills the end-of-run dialog from the run's stats and carries out its buttons. Show does the
 * one-time work of a finished run: it updates the high score, posts the score and decides which
 * offers appear. JustShow only brings the panel and preview back. The preview borrows a tile from
 * Cache, so each SetUpPreview is balanced by GiveBackPreview, on hiding or before the next
 * borrowing. Play again runs at once or, when an interstitial can be shown, after a short wait.
 */
#include "ui/RunFinishedDialogController.h"

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "collectibles/CollectibleUIController.h"
#include "core/Cache.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/IngameStats.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SingleInstance.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "storage/GameStats.h"
#include "track/NewTileController.h"
#include "ui/DialogLook.h"
#include "ui/HUDController.h"
#include "ui/NextLevelController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

namespace {

// Part of ResetGlobals: a new start of the program has not offered the hint yet.
[[maybe_unused]] const bool resetWithGlobals =
    Globals::AtReset([] { RunFinishedDialogController::isBoostsHintNotShown = true; });

AudioController* Audio() { return Controller::c ? Controller::c->GetAudioController() : AudioController::ac; }

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void RunFinishedDialogController::Start() {
    // The play-again arrow: a full turn, then a short pulse, for as long as the dialog lives.
    if (!arrowRT) return;
    DialogLook::SpinAndPulse(*arrowRT);
}

void RunFinishedDialogController::Show() {
    DialogController::Show();
    // Arms play again for this opening; PlayAgain sets the flag on the first press.
    playAgainPending_ = false;
    SetShown(levelUnlocked, false);
    IngameStats& igs = IngameStats::GetIGS();
    if (multiplierText) multiplierText->text = "x" + std::to_string(igs.Factor);
    if (gemsText) gemsText->text = std::to_string(igs.GetTotalGems());
    if (coinsText) coinsText->text = std::to_string(igs.GetTotalCoins());
    SetUpPreview();
    if (HUDController::hud) HUDController::hud->Hide();
    if (Controller::c && Controller::c->PowerUps()) Controller::c->PowerUps()->ResetAll();
    // The larger of the two is passed on, so a weak run can't lower the record: with 500 stored, a
    // run of 300 still passes 500.
    const int total = igs.GetTotalScore();
    const int stored = Controller::c ? Controller::c->GetGameStats().Highscore : 0;
    TrackingEngine::te().UpdateHighScore(total > stored ? total : stored);
    // The callback holds a bare this, so the dialog has to exist when the reply comes.
    UiServices::Get().postScore(total, [this](bool success) { NewScorePostResult(success); });
    if (nextLevel) nextLevel->StartCounting();
    SetShown(doubleRewardButton, UiServices::Get().canPlayVideoAd());
    // A great game gets the challenge dialog itself, so the challenge button is hidden; otherwise
    // the service decides about the button.
    if (UiServices::Get().isGreatGame()) {
        if (UIController::uic) UIController::uic->ShowGreatGameChallengeDialog();
        SetShown(challengeButton, false);
    } else {
        SetShown(challengeButton, UiServices::Get().shouldOfferChallenge());
    }
}

void RunFinishedDialogController::JustShow() {
    DialogController::Show();
    SetUpPreview();
}

void RunFinishedDialogController::Hide() {
    GiveBackPreview();
    DialogController::Hide();
}

void RunFinishedDialogController::Step() {
    DialogController::Step();
    if (Input::GetKeyDown(KeyCode::Escape)) PlayAgain();
}

void RunFinishedDialogController::ChallengeFriendsButton() {
    SetShown(challengeButton, false);
    UiServices::Get().challengeFriendButton();
}

void RunFinishedDialogController::PlayAgain() {
    // One play again per opening: a second press, the back key in the same frame, or a press while the
    // interstitial's wait runs must not start two runs.
    if (playAgainPending_) return;
    playAgainPending_ = true;
    GameManager* gm = Controller::c ? Controller::c->gm : nullptr;
    if (!gm) return;
    UiServices& services = UiServices::Get();
    if (services.canShowInterstitial()) {
        // The coroutine belongs to the GameManager and reads only statics, so it needs nothing
        // from this dialog's state. This path returns before the boosts hint, which stays
        // available for a later play again.
        gm->StartCoroutine(PlayAgainAfterAd());
        services.showInterstitial();
        return;
    }
    gm->PlayAgain();
    // The flag is tested first, so once the hint is spent the service is no longer asked.
    if (isBoostsHintNotShown && services.shouldShowUpgradeAvailableHint()) {
        if (UIController::uic) UIController::uic->ShowBoostsAvailableInfoDialog();
        isBoostsHintNotShown = false;
    }
}

Routine RunFinishedDialogController::PlayAgainAfterAd() {
    co_await WaitForSeconds(INTERSTITIAL_DELAY);
    // Controller is looked up again, as it may have gone during the wait.
    if (Controller::c && Controller::c->gm) Controller::c->gm->PlayAgain();
}

void RunFinishedDialogController::PlayDoubleRewardVideo() {
    // Hidden before the video starts, so that one opening can't ask for the reward twice.
    SetShown(doubleRewardButton, false);
    UiServices::Get().playVideoAd([this] { VideoWatched(); }, [this] { VideoWatchFailed(); });
}

void RunFinishedDialogController::VideoWatched() {
    TalvikAnalytics::LogEvent("GameRV", "RewardedVideo", "DoubleReward");
    IngameStats& igs = IngameStats::GetIGS();
    CurrencyController& wallet = CurrencyController::cc();
    // Both totals are read before anything is added, so the bonus equals what the run earned. With
    // 40 gems and 0 coins, the wallet gets 40 gems and the coin branch is skipped.
    const int gems = igs.GetTotalGems(), coins = igs.GetTotalCoins();
    if (gems > 0) {
        wallet.CreditGems(gems);
        igs.AddGems(gems);
    }
    if (coins > 0) {
        wallet.CreditCoins(coins);
        igs.AddCoins(coins);
    }
    // Read from the stats again, so the labels include the bonus.
    if (gemsText) gemsText->text = std::to_string(igs.GetTotalGems());
    if (coinsText) coinsText->text = std::to_string(igs.GetTotalCoins());
    if (nextLevel) nextLevel->RewardDoubled();
    if (AudioController* ac = Audio()) ac->PlayRewardCollected();
    wallet.Save();
}

void RunFinishedDialogController::VideoWatchFailed() { Debug::Log("video watch failed"); }

void RunFinishedDialogController::NewScorePostResult(bool success) {
    Debug::Log(std::string("New score posted: ") + (success ? "True" : "False"));
}

void RunFinishedDialogController::SetUpPreview() {
    // Returns a tile still borrowed from an earlier call; otherwise the pointer would be
    // overwritten and the tile lost to the pool.
    GiveBackPreview();
    if (!nextLevelCamera) return;
    nextLevelCamera->gameObject()->SetActive(true);
    nextLevelCamera->sprite = nullptr;
    // Transparent until a sprite is found, so the early returns below leave no blank box.
    nextLevelCamera->color = Color::clear();
    // The tile asked for belongs to the level after the current one: at level 3, TileAt(4).
    const int level = Controller::c ? Controller::c->ProfileLevel() : NewTileController::FIRST;
    const std::optional<std::string> kind = NewTileController::TileAt(level + 1);
    if (!kind || !Cache::c || !Cache::c->HasObject(*kind)) return;
    nextTile = Cache::c->GetObject(*kind);
    if (!nextTile) return;
    nextTile->transform.localScale = {1, 1, 1};
    // Only x and y move; the tile keeps its own z.
    nextTile->transform.SetPosition({PREVIEW_PARK_X, 10000, nextTile->transform.position().z});
    if (auto* drawn = nextTile->GetComponentInChildren<SpriteRenderer>()) {
        nextLevelCamera->sprite = drawn->sprite;
        nextLevelCamera->color = drawn->color;
        nextLevelCamera->preserveAspect = true;
    }
}

void RunFinishedDialogController::GiveBackPreview() {
    if (nextLevelCamera) nextLevelCamera->sprite = nullptr;
    if (!nextTile) return;
    // The pool gets the tile back at normal scale, and clearing nextTile makes a second call do
    // nothing.
    nextTile->transform.localScale = {1, 1, 1};
    if (Cache::c) Cache::c->PutObject(nextTile);
    nextTile = nullptr;
}
