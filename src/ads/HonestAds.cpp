/*
 * Decides whether an interstitial may interrupt the player now. Now copies the scene's condition
 * into a plain HonestAdsState and WhyNotInterstitial judges only that copy, so the rules can be
 * tried without a scene.
 */
#include "ads/HonestAds.h"

#include "core/Controller.h"
#include "rating/RatingManager.h"
#include "ui/ContinueDialogController.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/UIController.h"

// The first broken rule is the one reported, so the order matters only for the reason given. A gap
// of exactly 30 seconds passes, 29.9 does not.
std::string HonestAds::WhyNotInterstitial(const HonestAdsState& s) {
    if (!s.aRunHasEnded) return "no run has ended yet";
    if (s.playerMoving) return "the run moves";
    if (s.decisionDialogOpen) return "a dialog waits for a decision";
    if (s.adOnScreen) return "an ad is on screen";
    if (s.secondsSinceLastAd < MIN_SECONDS_BETWEEN) return "the last ad was less than 30 seconds ago";
    return "";
}

bool HonestAds::DecisionDialogOpen() {
    // The rating prompt is no dialog of the UIController's, but it waits for an answer all the same.
    if (RatingManager::IsRatingDialogOpen()) return true;
    const UIController* ui = UIController::uic;
    if (!ui) return false;
    const DialogController* decisions[] = {ui->continueGameDialog, ui->exitDialog, ui->cookiesConsentDialog,
                                           ui->newChallengeInfoDialog, ui->notEnoughGemsInfoDialog};
    for (const DialogController* d : decisions)
        if (d && d->IsVisible()) return true;
    return false;
}

HonestAdsState HonestAds::Now(double secondsSinceLastAd, bool adOnScreen) {
    HonestAdsState s;
    const Controller* gc = Controller::c;
    // Without a controller this stays false, and that alone is enough to refuse the ad.
    s.aRunHasEnded = gc && gc->currentState == UpdateState::PlayerIsDead;
    s.playerMoving = gc && gc->IsMoving;
    s.decisionDialogOpen = DecisionDialogOpen();
    s.adOnScreen = adOnScreen;
    s.secondsSinceLastAd = secondsSinceLastAd;
    return s;
}
