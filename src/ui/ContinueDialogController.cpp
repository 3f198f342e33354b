/*
 * Offers a crashed run a continuation for gems or a video, and otherwise ends it and opens the
 * matching result dialog. ShowGreen and ShowBlue set the form before opening, and that form later
 * decides which result dialog ShowGameOverDialog picks. Both ways of continuing end in Reborn
 * followed by Hide. The handlers check IsVisible first, so a closed offer can neither continue nor
 * finish the run again.
 */
#include "ui/ContinueDialogController.h"

#include "analytics/TalvikAnalytics.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/IngameStats.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "social/SocialCache.h"
#include "ui/DialogLook.h"
#include "ui/RoundedPanel.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

namespace {

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void WritePrice(TextLabel* label, int price, int available) {
    if (!label) return;
    label->text = std::to_string(price);
    // A balance equal to the price counts as affordable: 5 gems for a price of 5 keeps the normal
    // colour, 4 gives the warning colour.
    label->color = available >= price ? DialogLook::TEXT : DialogLook::WARNING;
}

}  // namespace

void ContinueDialogController::ShowGreen() {
    SetForm(true);
    Show();
}

void ContinueDialogController::ShowBlue() {
    SetForm(false);
    Show();
}

void ContinueDialogController::SetForm(bool green) {
    isGreen = green;
    SetShown(gem1Green, green);
    SetShown(gem2Green, green);
    SetShown(gem1Blue, !green);
    SetShown(gem2Blue, !green);
    for (RoundedPanel* face : formButtons)
        if (face) face->fill = green ? DialogLook::GREEN : DialogLook::BLUE;
}

void ContinueDialogController::Show() {
    DialogController::Show();
    videoPlaying_ = false;
    // All three button groups are switched off first, so exactly one shows afterwards, or none
    // when there is no run to continue.
    SetShown(continueWithRVAndGems, false);
    SetShown(continueWithGems, false);
    SetShown(continueWithRV, false);
    const Controller* gc = Controller::c;
    if (!gc || !gc->gm) return;
    const int price = gc->GetGemsForContinue();
    const int gems = gc->gm->GetCurrentGems();
    // The video is offered only for the first continue and only when one can play. With a price of
    // 5, a first continue shows the video alone at 3 gems and both choices at 5; a later continue
    // shows gems alone, even if the balance is short.
    if (gc->currentGameTimesContinued > 0 || !UiServices::Get().canPlayVideoAd()) {
        SetShown(continueWithGems, true);
        WritePrice(gemsCountText, price, gems);
    } else if (gems < price) {
        SetShown(continueWithRV, true);
    } else {
        SetShown(continueWithRVAndGems, true);
        WritePrice(gemsCountVText, price, gems);
    }
}

void ContinueDialogController::Hide() {
    DialogController::Hide();
    SetShown(continueWithRVAndGems, false);
    SetShown(continueWithGems, false);
    SetShown(continueWithRV, false);
}

void ContinueDialogController::Step() {
    // This replaces the base step, so the back key gives up the run instead of merely hiding the
    // dialog, and it is ignored while a video plays.
    if (!videoPlaying_ && Input::GetKeyDown(KeyCode::Escape)) ShowGameOverDialog();
}

void ContinueDialogController::ConinueGameWithGems() {
    if (!IsVisible() || videoPlaying_) return;
    Controller* gc = Controller::c;
    if (!gc || !gc->gm) return;
    // The price comes from the run, the balance from the mode's store: never from the label.
    const int price = gc->GetGemsForContinue();
    // A refused spend ends the run; the usage record, the event and Reborn follow only after the
    // gems were taken.
    if (!gc->gm->SpendGems(price)) {
        ShowGameOverDialog();
        return;
    }
    if (gc->socialCache) gc->socialCache->GemsUsed(price);
    TalvikAnalytics::LogEvent("GameCWG", "ContinueWithGems", price);
    gc->Reborn();
    Hide();
}

void ContinueDialogController::ContinueWithVideo() {
    if (!IsVisible() || videoPlaying_) return;
    // Set before the ad is requested, this blocks the gem button, a second video and the back key
    // until a callback clears it.
    videoPlaying_ = true;
    UiServices::Get().playVideoAd([this] { VideoWatched(); }, [this] { VideoFailed(); });
}

void ContinueDialogController::VideoWatched() {
    // A late or repeated callback after the dialog closed must not continue the run again.
    if (!IsVisible()) return;
    videoPlaying_ = false;
    TalvikAnalytics::LogEvent("GameRVCG", "RewardedVideo", "ContinueGame");
    if (Controller::c) Controller::c->Reborn();
    Hide();
}

void ContinueDialogController::VideoFailed() {
    if (!IsVisible()) return;
    videoPlaying_ = false;
    ShowGameOverDialog();
}

void ContinueDialogController::ShowGameOverDialog() {
    if (!IsVisible()) return;
    Controller* gc = Controller::c;
    GameManager* gm = gc ? gc->gm : nullptr;
    // The run is finished while the dialog is still open; Hide then clears the dialog flag before
    // the next dialog is shown.
    if (gm) gm->GameFinished();
    Hide();
    if (!gm) return;
    UIController* ui = UIController::uic;
    if (isGreen) {
        gm->PrepareChallenge();
        if (ui) ui->ShowSingleplayerGameFinishedDialog();
        return;
    }
    // The blue form needs the challenge manager to tell a win from a loss; with any other manager
    // the failed dialog appears with a difference of 0.
    auto* cgm = dynamic_cast<ChallengeGameManager*>(gm);
    if (cgm && cgm->IsChallengeMastered()) {
        cgm->ShowChallengeWonDialog();
    } else if (ui) {
        ui->ShowChallengeGameFailedDialog(gm->GetScore(), cgm ? cgm->GetScoreDiff() : 0,
                                          IngameStats::GetIGS().GetTotalCoins());
    }
}
