/*
 * Keeps the consent answer as one integer in PlayerPrefs and passes requests for the form to the
 * showForm callback. A stored 1 means personalised ads were allowed and 0 that they were refused;
 * a missing key counts as a refusal in CheckConsent, while HasAnswer tells the two apart.
 */
#include "ads/ConsentSDK.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"

std::string ConsentSDK::componentName = "holdline.local.Consent";
std::function<void(const std::string&)> ConsentSDK::showForm;

namespace {
// Exists only for its initialiser, which registers Reset with Globals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&ConsentSDK::Reset);
}

bool ConsentSDK::CheckConsent(const std::string&, const std::string&, const std::string&) {
    // Anything but a stored 1 (missing, edited, damaged) means no consent was given.
    return PlayerPrefs::GetInt(KEY, 0) != 1;
}

void ConsentSDK::ShowConsentForm(const std::string& privacyPolicyUrl) {
    if (showForm)
        showForm(privacyPolicyUrl);
    else
        Debug::Log("No consent form in this scene");
}

void ConsentSDK::SetAnswer(bool personalisedAllowed) {
    PlayerPrefs::SetInt(KEY, personalisedAllowed ? 1 : 0);
    PlayerPrefs::Save();
}

bool ConsentSDK::HasAnswer() { return PlayerPrefs::HasKey(KEY); }

void ConsentSDK::Reset() {
    componentName = "holdline.local.Consent";
    showForm = nullptr;
}
