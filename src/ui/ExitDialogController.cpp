/*
 * Switches the panel's content on before the base dialog shows; on the way out it writes profile,
 * event and settings first, because the quit request comes last.
 */
#include "ui/ExitDialogController.h"

#include "analytics/TalvikAnalytics.h"
#include "core/Controller.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "storage/GameStats.h"

void ExitDialogController::Show() {
    if (exitDialogNoAds) exitDialogNoAds->SetActive(true);
    DialogController::Show();
    SetRunDialogFlag(true);
}

void ExitDialogController::Exit() {
    if (GameStats* profile = GameStats::gs()) profile->SaveAll();
    TalvikAnalytics::LogEvent("Exit");
    PlayerPrefs::Save();
    Application::Quit();
}
