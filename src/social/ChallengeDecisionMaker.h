#pragma once
// Decides at the end of a run whether the challenge button is offered: at most once in 20 seconds, and
// only after a run longer than 50 units. The great-game dialog is never chosen.
#include "engine/DateTime.h"

class ChallengeDecisionMaker {
  public:
    static constexpr double WAIT_SECONDS = 20;  // more than this between two offers
    static constexpr float MIN_DISTANCE = 50;   // more than this for an offer

    // lastDT starts one day back, so the first question always finds the wait over.
    ChallengeDecisionMaker();

    // Asked once each time the end-of-run dialog opens, with the distance of the run that just ended.
    bool ShouldShowChallengeButton(float distance);
    bool ShouldShowGreatGameChallengeDialog() const { return false; }

    DateTime lastDT;
};
