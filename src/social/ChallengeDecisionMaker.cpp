/*
 * Checks the clock before the distance, with lastDT as the only state.
 */
#include "social/ChallengeDecisionMaker.h"

ChallengeDecisionMaker::ChallengeDecisionMaker() : lastDT(DateTime::Now().AddDays(-1)) {}

bool ChallengeDecisionMaker::ShouldShowChallengeButton(float distance) {
    const DateTime now = DateTime::Now();
    const double waited =
        static_cast<double>(DateTime::TicksBetween(lastDT, now)) / DateTime::TICKS_PER_SECOND;
    // Exactly 20 seconds is still too early. This return leaves lastDT alone, so early questions
    // do not prolong the wait.
    if (waited <= WAIT_SECONDS) return false;
    // The wait restarts whatever the distance answers.
    lastDT = now;
    return distance > MIN_DISTANCE;
}
