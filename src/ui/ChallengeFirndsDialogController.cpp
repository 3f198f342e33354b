/*
 * Opens the share dialog, starts a send through the chosen channel and updates the status line and
 * reward row once the result arrives. Both Show and the send callback end in Refresh, which
 * derives what is visible from the current text and the sent flag.
 */
#include "ui/ChallengeFirndsDialogController.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "social/LocalInviteLinkService.h"
#include "social/SocialGaming.h"
#include "texts/Texts.h"
#include "ui/UIController.h"

void ChallengeFirndsDialogController::Show() {
    // Clearing before Refresh removes the previous send's message, so the status line starts
    // hidden.
    if (statusText) statusText->text.clear();
    Refresh();
    DialogController::Show();
}

void ChallengeFirndsDialogController::Refresh() {
    if (rewardRow) rewardRow->SetActive(SocialGaming::sg && SocialGaming::sg->isChallengeNotSent);
    // An empty status line leaves no gap under the buttons.
    if (statusText) statusText->gameObject()->SetActive(!statusText->text.empty());
}

void ChallengeFirndsDialogController::Step() {
    if (Input::GetKeyDown(KeyCode::Escape)) HideAndShowGameOverDialog();
}

void ChallengeFirndsDialogController::HideAndShowGameOverDialog() {
    Hide();
    if (UIController::uic) UIController::uic->JustShowTheSinglePlayerGameFinishedDialog();
}

void ChallengeFirndsDialogController::Send(const std::string& channelId) {
    if (!SocialGaming::sg) return;
    SocialGaming::sg->StartChallengeFriends(channelId, [this, channelId](bool sent) {
        // Only a successful clipboard send writes a message; other results leave the text as it
        // was.
        if (statusText && sent && channelId == LocalInviteLinkService::CLIPBOARD)
            statusText->text = Texts::ChallengeLinkCopied();
        Refresh();
    });
}
