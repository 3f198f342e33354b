/*
 * Turns a tween's played fraction into its eased fraction, with one closed formula per curve,
 * after clamping the input so that a late tick holds the end value.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

float Evaluate(Ease ease, float t, int flashes) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine:
            return (1 - std::cos(t * Mathf::PI)) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Flash: {
            // cos at whole multiples of π is computed exactly enough that a flash lands on 0 or 1.
            float v = (1 - std::cos(static_cast<float>(flashes) * Mathf::PI * t)) * 0.5f;
            return Mathf::Clamp01(v);
        }
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}
