#pragma once
// The whole game scene (RunFixture) with the challenge-sharing component, plus helpers that end a run so
// that its record is closed, and that hand the scene a launch link as if the program had been started
// with it. The social services are put back after each test, with everything else (ResetGlobals).
#include <memory>
#include <optional>
#include <string>

#include "core/RunFixture.h"
#include "engine/Application.h"
#include "social/LocalInviteLinkService.h"
#include "social/SocialGaming.h"
#include "social/SocialServices.h"

class SocialTest : public RunTest {
  protected:
    SocialGaming& social() const { return *SocialGaming::sg; }

    // Runs a while, then leaves the line with no gems for a continue: the record is closed.
    void FinishARun(int heldFrames = 120) {
        CurrencyController::cc().DebitGems(CurrencyController::cc().Gems());
        Hold(heldFrames);
        Release();
        gc.PlayerOffLine();
        Frames(2);
        ASSERT_EQ(gc.currentState, UpdateState::PlayerIsDead);
    }

    // Installs a desktop invite-link service started with `link` (keeping the user's id) and asks for
    // the referral data, as the component does once the service is ready.
    void Launch(const std::optional<std::string>& link) {
        SocialServices::SetInvites(std::make_unique<LocalInviteLinkService>(fresh.folder, link));
        social().GetChallengeLinkData();
    }
};
