#pragma once
// The two link buttons of the consent and settings screens: the privacy-policy page and the page of the
// Creative Commons Attribution 3.0 licence, opened in the system browser. The addresses are configuration.
#include "engine/Component.h"

class PrivacyPolicy : public Component {
  public:
    static constexpr const char* PRIVACY_POLICY_URL = "https://holdline.example.org/privacy";
    static constexpr const char* CC_LICENSE_URL = "https://creativecommons.org/licenses/by/3.0/";

    static void ShowPrivacyPolicy();
    static void ShowCCLicense();
};
