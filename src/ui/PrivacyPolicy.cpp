/*
 * Hands the fixed page addresses to the application's URL opener.
 */
#include "ui/PrivacyPolicy.h"

#include "engine/Application.h"

void PrivacyPolicy::ShowPrivacyPolicy() { Application::OpenURL(PRIVACY_POLICY_URL); }

void PrivacyPolicy::ShowCCLicense() { Application::OpenURL(CC_LICENSE_URL); }
