#pragma once
// The haste item: its timer also gives the speed multiplier, rising to 1.5 over the first second and
// falling back to 1 over the last.
#include "collectibles/CollectibleProgressController.h"

class HasteCollectibleProgressController : public CollectibleProgressController {
  public:
    static constexpr float TRANSITION_TIME = 1.0f;
    static constexpr float FACTOR = 1.5f;

    float GetSpeedFactor() const { return EasedFactor(FACTOR, TRANSITION_TIME); }
};
