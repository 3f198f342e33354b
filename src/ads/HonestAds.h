#pragma once
// The house rules an interstitial must also pass: a run has ended, nothing moves, no dialog that waits for
// the player's decision is open, no other ad or video is on screen, and the last one is 30 seconds back.
// Read from the running scene; pure for tests.
#include <string>

struct HonestAdsState {
    bool aRunHasEnded = false;
    bool playerMoving = false;
    bool decisionDialogOpen = false;
    bool adOnScreen = false;
    double secondsSinceLastAd = 1e9;
};

class HonestAds {
  public:
    static constexpr double MIN_SECONDS_BETWEEN = 30.0;
    // Empty when an interstitial may show; otherwise why not.
    static std::string WhyNotInterstitial(const HonestAdsState& state);
    // The state of the running scene.
    static HonestAdsState Now(double secondsSinceLastAd, bool adOnScreen);
    // Whether a dialog that waits for the player's decision is open (continue, exit, consent, rating ...).
    static bool DecisionDialogOpen();
};
