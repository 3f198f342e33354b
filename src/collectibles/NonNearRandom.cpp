/*
 * Draws random floats by rejection, checking each against a ring of recent results. Next
 * overwrites the oldest entry once the ring is full.
 */
#include "collectibles/NonNearRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"

// At least one slot is made, since Next takes the remainder by the ring's size.
NonNearRandom::NonNearRandom(float from_, float to_, float nearDiff_, int count)
    : from(from_),
      to(to_),
      nearDiff(nearDiff_),
      last(static_cast<size_t>(std::max(count, 1)), std::numeric_limits<float>::max()) {}

bool NonNearRandom::DiffNotOk(float value) const {
    return std::any_of(last.begin(), last.end(),
                       [&](float remembered) { return std::fabs(value - remembered) < nearDiff; });
}

float NonNearRandom::Next() {
    // Loops until a value fits, so a range too narrow for the remembered values would never
    // return.
    float value = Random::Range(from, to);
    while (DiffNotOk(value)) value = Random::Range(from, to);
    last[static_cast<size_t>(cl)] = value;
    cl = (cl + 1) % static_cast<int>(last.size());
    return value;
}
