/*
 * Fills in the dialog's captions and turns each choice into an analytics event, a call on the
 * manager where one is needed, and the closing of the panel; later leaves the schedule running,
 * while the other two silence the prompt.
 */
#include "rating/RatingDialog.h"

#include "analytics/TalvikAnalytics.h"
#include "engine/Input.h"
#include "engine/TextLabel.h"
#include "rating/RatingManager.h"
#include "texts/Texts.h"

void RatingDialog::Start() {
    const std::pair<TextLabel*, Texts::Property> labels[] = {{titleText, &Texts::RateOurApp},
                                                             {bodyText, &Texts::RateText},
                                                             {nowButtonText, &Texts::RateYes},
                                                             {laterButtonText, &Texts::RateLater},
                                                             {noButtonText, &Texts::RateNo}};
    for (const auto& [label, text] : labels)
        if (label) label->text = text();
}

void RatingDialog::Step() {
    if (isCloseOnEsc && Input::GetKeyDown(KeyCode::Escape)) RateLater();
}

void RatingDialog::RateNow() {
    TalvikAnalytics::LogEvent("Rating", "RateNow", 1);
    // Silences and closes the prompt before the page opens; since this goes through RateNever, one
    // press logs both RateNow and RateNever.
    RateNever();
    if (Manager) Manager->LaunchRatePage();
}

void RatingDialog::RateNever() {
    TalvikAnalytics::LogEvent("Rating", "RateNever", 2);
    if (Manager) Manager->Stop();
    Hide();  // also clears the run's dialog flag
}

void RatingDialog::RateLater() {
    TalvikAnalytics::LogEvent("Rating", "RateLater", 0);
    Hide();
}
