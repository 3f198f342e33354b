#include "ui/ReengagementBonusDialog.h"

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "progression/CurrencyController.h"

void ReengagementBonusDialog::Hide() {
    // Only the closing of an open dialog pays: a second close in the same frame, or of a hidden one, not.
    const bool wasOpen = IsVisible();
    DialogController::Hide();
    if (!wasOpen) return;
    TalvikAnalytics::LogEvent("Reengagement", "GemsBonusCollected", BONUS_GEMS);
    CurrencyController& wallet = CurrencyController::cc();
    wallet.CreditGems(BONUS_GEMS);
    wallet.Save();
    if (AudioController* audio = AudioController::ac) audio->PlayGemCollected();
}
