/*
 * Finds the milestone crossed since the last examined tile and draws a gem with that milestone's
 * chance. Each call stores its distance as the next one's lower bound, so tiles should be examined
 * in rising order.
 */
#include "collectibles/GemsController.h"

#include "engine/Random.h"

bool GemsController::GenerateGem(float distance) {
    const float last = lastPosition;
    float p = 0;
    if (distance < dist[0]) {
        lastPosition = distance;
        return false;
    }
    if (distance < dist[COUNT - 1]) {
        int found = -1;
        // From 20 to 60 the first match is 30, so the chance is 0.06 * 1.5 = 0.09.
        for (int i = 0; i <= COUNT - 2 && found < 0; ++i)
            if (dist[i] < distance && last < dist[i]) found = i;
        if (found < 0) {
            lastPosition = distance;
            return false;
        }
        p = prob[found];
    } else if (last < dist[COUNT - 1]) {
        p = prob[COUNT - 1];
    } else {
        // The first milestone past the table is 335 + 250 = 585.
        const float milestone = dist[COUNT - 1] + factor * nextDist;
        if (!(milestone < distance && last < milestone)) {
            lastPosition = distance;
            return false;
        }
        factor += 1;
        p = nextProb;
    }
    lastPosition = distance;
    return CreateGemWithProb(p, distance);
}

bool GemsController::CreateGemWithProb(float p, float) const { return Random::Value() < p * probFactor; }

void GemsController::NewGame() {
    lastPosition = 0;
    factor = 1;
}
