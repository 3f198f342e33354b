/*
 * Accepting saves the profile before the game starts, and a missing profile or loading screen does
 * not block it: without the loading screen the dialog just closes.
 */
#include "ui/CookiesConsentDialogController.h"

#include "storage/GameStats.h"
#include "ui/LoadingDialogController.h"
#include "ui/PrivacyPolicy.h"

void CookiesConsentDialogController::Accept() {
    if (GameStats* profile = GameStats::gs()) profile->SaveAll();
    if (LoadingDialogController* loading = LoadingDialogController::ldc)
        loading->StartGame();  // hides every dialog, this one included
    else
        Hide();
}

void CookiesConsentDialogController::Details() { PrivacyPolicy::ShowPrivacyPolicy(); }
