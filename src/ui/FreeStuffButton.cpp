/*
 * Offers a reward for a video and pays it out once the video has been watched. Start hands two
 * callbacks to the retractable button, which set isButtonOpen; Update brings the button out only
 * while that flag is set and a video can play. PlayVideo passes the outcome on to the success or
 * failure handler, and only success touches the wallet.
 */
#include "ui/FreeStuffButton.h"

#include <string>

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "progression/CurrencyController.h"
#include "storage/GameStats.h"
#include "texts/Texts.h"
#include "ui/RetractableButton.h"
#include "ui/UiServices.h"

namespace {

bool FreeGemsToday() {
    GameStats* profile = GameStats::gs();
    return profile && profile->CanHaveFreeDiamond;
}

}  // namespace

void FreeStuffButton::Start() {
    if (topButtonText) topButtonText->text = Texts::FreeStuffVideoTitle();
    if (bottomButtonText) bottomButtonText->text = Texts::FreeStuffVideoLabel();
    if (button) {
        button->CloseButton();
        button->hideTheButton = [this] { HideTheButton(); };
        button->tryToShowTheButton = [this] { return TryToShowTheButton(); };
    }
}

bool FreeStuffButton::TryToShowTheButton() {
    // The wish to be open is kept even when this returns false, so Update can bring the button out
    // later, once a video is ready.
    isButtonOpen = true;
    return UiServices::Get().canPlayVideoAd();
}

void FreeStuffButton::Update() {
    if (!isButtonOpen || !button || !UiServices::Get().canPlayVideoAd()) return;
    button->UncloseButton();
    // Asked again every frame, so the icon and the amount follow the profile: "5x" with gems,
    // "80x" with coins.
    const bool freeGems = FreeGemsToday();
    if (gems) gems->SetActive(freeGems);
    if (coins) coins->SetActive(!freeGems);
    if (MultText) MultText->text = std::to_string(freeGems ? FREE_GEMS : FREE_COINS) + "x";
}

void FreeStuffButton::PlayVideo() {
    // A press while the button slides in, or while a dialog is up, plays nothing.
    if (!isButtonOpen || (Controller::c && Controller::c->IsDialogVisible)) return;
    if (button) button->CloseButton();
    UiServices::Get().playVideoAd([this] { VideoWatchedSuccessfully(); }, [this] { WatchingVideoFailed(); });
}

void FreeStuffButton::VideoWatchedSuccessfully() {
    if (AudioController* audio = AudioController::ac) audio->PlayContinueGame();
    CurrencyController& wallet = CurrencyController::cc();
    // The reward is chosen now, not at the press. A true answer also proves the profile exists, so
    // the calls on it below need no null check.
    if (FreeGemsToday()) {
        TalvikAnalytics::LogEvent("Game", "FreeStuffButton", "Gems");
        wallet.CreditGems(FREE_GEMS);
        GameStats::gs()->FreeDiamondCollected();
        // The day's free gems are taken for good, even if the game ends before the next save.
        GameStats::gs()->SaveAll();
    } else {
        TalvikAnalytics::LogEvent("Game", "FreeStuffButton", "Coins");
        wallet.CreditCoins(FREE_COINS);
    }
    wallet.Save();
}
