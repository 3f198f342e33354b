#pragma once
// Opens one of the ad layer's views at the start for looking at it (--dialog NAME): the interstitial, the
// rewarded clip (which pays nothing here) or the consent form, each as soon as the loading screen has gone
// and, for the ads, the network has filled its request.
#include <string>

#include "engine/Component.h"

class AdsPreview : public Component {
  public:
    // "adInterstitial", "adVideo" or "adsConsentForm".
    static bool Knows(const std::string& name);
    std::string view;

  protected:
    void Update() override;

  private:
    bool done_ = false;
    int waited_ = 0;
};
