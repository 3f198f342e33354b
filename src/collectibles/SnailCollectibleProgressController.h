#pragma once
// The snail item: its timer also gives the speed multiplier, falling to 0.5 over the first second and
// rising back to 1 over the last.
#include "collectibles/CollectibleProgressController.h"

class SnailCollectibleProgressController : public CollectibleProgressController {
  public:
    static constexpr float TRANSITION_TIME = 1.0f;
    static constexpr float FACTOR = 0.5f;

    float GetSpeedFactor() const { return EasedFactor(FACTOR, TRANSITION_TIME); }
};
