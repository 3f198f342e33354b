#pragma once
// What the dialogs ask of services built elsewhere (rewarded video, interstitial ads, the leaderboard, the
// challenge button, the boost-upgrade hint, the rating prompt). Each slot has a working default that
// answers "not available", so the dialogs behave and look right before, or without, that service; the
// service's owner fills its slots when its scene part is built. One set for the process; Reset() for tests.
#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/SingleInstance.h"

class UiServices {
  public:
    // Rewarded video: whether one can be played now, and playing it; exactly one of the two callbacks
    // follows. Default: none available, and playing one fails at once.
    std::function<bool()> canPlayVideoAd = [] { return false; };
    std::function<void(std::function<void()> watched, std::function<void()> failed)> playVideoAd =
        [](std::function<void()>, std::function<void()> failed) {
            if (failed) failed();
        };
    // Interstitial ads: whether one may be shown now, and showing it. Default: never.
    std::function<bool()> canShowInterstitial = [] { return false; };
    std::function<void()> showInterstitial = [] {};
    // Posting a run's score to the leaderboard; the callback tells whether it was posted. Default: not.
    std::function<void(int score, std::function<void(bool)> done)> postScore =
        [](int, std::function<void(bool)> done) {
            if (done) done(false);
        };
    // The end-of-run dialog's challenge offers: the great-game question, the challenge button's question,
    // and the button's action. Default: no offer.
    std::function<bool()> isGreatGame = [] { return false; };
    std::function<bool()> shouldOfferChallenge = [] { return false; };
    std::function<void()> challengeFriendButton = [] {};
    // Whether the boost-upgrade hint applies after a run. Default: no.
    std::function<bool()> shouldShowUpgradeAvailableHint = [] { return false; };
    // One more custom event for the rating prompt's schedule. Default: nothing counts.
    std::function<void()> countRatingEvent = [] {};

    // Whether this launch came from a retention reminder (the loading screen then greets with the
    // re-engagement bonus). Default: no.
    std::function<bool()> launchedFromNotification = [] { return false; };
    // The ad network's consent form for the given privacy-policy address. Default: the page itself in the
    // system browser.
    std::function<void(const std::string& privacyUrl)> showAdsPrivacySettings = [](const std::string& url) {
        Application::OpenURL(url);
    };

    // The set, made with its defaults on first use; Reset (also part of ResetGlobals) puts the defaults
    // back.
    static UiServices& Get();
    static void Reset();

  private:
    static SingleInstance<UiServices> services;
};
