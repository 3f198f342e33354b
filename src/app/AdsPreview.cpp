/*
 * Checks on each frame whether the requested view can open, opens it once and then stays idle,
 * with done_ as the latch. The consent form needs no filled ad and so skips the wait limit.
 */
#include "app/AdsPreview.h"

#include "ads/Ads.h"
#include "ads/RewardedVideoAdsController.h"
#include "app/DialogPreview.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "ui/LoadingDialogController.h"
#include "ui/PrivacyPolicy.h"
#include "ui/UiServices.h"

namespace {
// Ten seconds of frames: a network that has not filled by then never will.
constexpr int GIVE_UP_FRAMES = 600;
}  // namespace

bool AdsPreview::Knows(const std::string& name) {
    return name == "adInterstitial" || name == "adVideo" || name == "adsConsentForm";
}

void AdsPreview::Update() {
    // Frames before OPEN_AT_FRAME or under the loading screen return here, so they don't use up
    // the wait for an ad.
    if (done_ || Time::frameCount() < DialogPreview::OPEN_AT_FRAME || LoadingDialogController::ldc) return;
    if (view == "adsConsentForm") {
        done_ = true;
        UiServices::Get().showAdsPrivacySettings(PrivacyPolicy::PRIVACY_POLICY_URL);
        return;
    }
    // The count rises before the test: waits 1 to 600 may still show the ad, and the 601st gives
    // up.
    if (++waited_ > GIVE_UP_FRAMES || !Ads::ads || Ads::ads->areAdsDisabled) {
        done_ = true;
        Debug::LogError("--dialog " + view + ": no ad to show (ads are off or none was filled)");
        return;
    }
    if (view == "adInterstitial" && Ads::ads->IsAdLoaded()) {
        done_ = true;
        Ads::ads->ShowAd();
    } else if (view == "adVideo") {
        RewardedVideoAdsController* rva = RewardedVideoAdsController::rva;
        if (!rva || !rva->CanPlayVideoAd()) return;
        done_ = true;
        UiServices::Get().playVideoAd(nullptr, nullptr);
    }
}
