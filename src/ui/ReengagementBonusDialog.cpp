#include "ui/ReengagementBonusDialog.h"

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "engine/PlayerPrefs.h"
#include "progression/CurrencyController.h"

void ReengagementBonusDialog::Owe() {
    PlayerPrefs::SetInt(OWED_KEY, 1);
    PlayerPrefs::Save();
}

bool ReengagementBonusDialog::Owed() { return PlayerPrefs::GetInt(OWED_KEY, 0) != 0; }

void ReengagementBonusDialog::Hide() {
    // Only the closing of an open dialog pays: a second close in the same frame, or of a hidden one, not.
    const bool wasOpen = IsVisible();
    DialogController::Hide();
    if (!wasOpen) return;
    TalvikAnalytics::LogEvent("Reengagement", "GemsBonusCollected", BONUS_GEMS);
    CurrencyController& wallet = CurrencyController::cc();
    wallet.CreditGems(BONUS_GEMS);
    PlayerPrefs::DeleteKey(OWED_KEY);
    wallet.Save();
    PlayerPrefs::Save();
    if (AudioController* audio = AudioController::ac) audio->PlayGemCollected();
}
