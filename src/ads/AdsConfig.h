#pragma once
// The identifiers and timings of the ad layer: configuration with local defaults. The local house-ad network
// accepts any identifiers; a real network would take its own from here.
#include <string>
#include <vector>

struct AdsConfig {
    std::string applicationId = "holdline-local-app";
    std::string interstitialUnit = "holdline-local-interstitial";
    std::string entryUnit;  // empty: the entry ad never fills
    std::string bannerUnit = "holdline-local-banner";
    std::string rewardedUnit = "holdline-local-rewarded";
    std::vector<std::string> testDevices = {"holdline-desktop"};
    std::string publisherId = "holdline-local-publisher";
    std::string privacyPolicyUrl = "https://example.org/holdline/privacy";
    float loadSeconds = 0.5f;        // how long the local network takes to fill a request
    float closeCrossSeconds = 2.0f;  // an interstitial's close cross appears after this
    float clipSeconds = 5.0f;        // the rewarded house clip's length
};
