/*
 * Opens the dialog, logs the opening, then refreshes whichever of the word, streak picture and day
 * markers are set.
 */
#include "daily/DailyChallengeDialogController.h"

#include "analytics/TalvikAnalytics.h"
#include "daily/DailyChallengeViews.h"

void DailyChallengeDialogController::Show() {
    DialogController::Show();
    TalvikAnalytics::LogEvent("DailyChallenge", "Dialog", "Open");
    if (dcdwc) dcdwc->InitWord();
    if (dccic) dccic->UpdateChallengeImage();
    if (dccc) dccc->UpdateTodayChallenge();
}
