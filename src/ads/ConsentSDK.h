#pragma once
// The consent component: whether ad requests must ask for non-personalised ads, and the consent form. The
// answer is kept in the settings store under "AdsConsent" (1 personalised ads allowed, 0 not); until the
// player has answered, ads are non-personalised.
#include <functional>
#include <string>

class ConsentSDK {
  public:
    static constexpr const char* KEY = "AdsConsent";
    // The name of the consent component asked (the local one on this machine).
    static std::string componentName;
    // Opens the consent form; set by the scene that has one.
    static std::function<void(const std::string& privacyPolicyUrl)> showForm;

    // True when ads must be non-personalised.
    static bool CheckConsent(const std::string& publisherId, const std::string& testDeviceId,
                             const std::string& privacyPolicyUrl);
    static void ShowConsentForm(const std::string& privacyPolicyUrl);
    // The form's answer, kept.
    static void SetAnswer(bool personalisedAllowed);
    // Whether the player has answered the form.
    static bool HasAnswer();
    static void Reset();
};
