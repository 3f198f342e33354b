/*
 * Picks the band for the distance, then grants coins only if the gap since the last row is
 * strictly greater than that band's minimum.
 */
#include "collectibles/CoinsController.h"

#include "core/Tags.h"

std::optional<std::string> CoinsController::GenerateCoin(float distance) {
    int band = BANDS - 1;
    if (distance < atDist[BANDS - 1])
        for (int i = 0; i < BANDS; ++i)
            if (atDist[i] > distance) {
                band = i;
                break;
            }
    // With the last row at 16, distance 30 falls in band 1 and its gap of 14 fails against 40; 57
    // passes with 41.
    if (!(afterDist[band] < distance - lastCoinsDistance)) return std::nullopt;
    lastCoinsDistance = distance;
    return std::string(Tags::GOLD_COIN);
}
