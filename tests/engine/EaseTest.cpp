/*
 * Checks the easing curves against values worked out by hand, at both ends and at points inside
 * where the curves differ. One table drives Evaluate with a curve, a progress and a number of
 * flashes, and a second test pins the default curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Ease.h"

namespace {

TEST(EaseTest, CurvesAtTheirEndsAndInside) {
    struct Case {
        Ease ease;
        float t, expected;
        // Rows with three values take the default, which behaves as two half-waves.
        int flashes = DEFAULT_FLASHES;
    };
    // The sine and cosine of 45 degrees, about 0.707, which the sine curves reach halfway: InSine
    // gives 1 - 0.707 = 0.293.
    const float halfRoot2 = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {Ease::Linear, 0, 0},
        {Ease::Linear, 1, 1},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0, 0},
        {Ease::InSine, 1, 1},
        {Ease::InSine, 0.5f, 1 - halfRoot2},
        {Ease::OutSine, 0, 0},
        {Ease::OutSine, 1, 1},
        {Ease::OutSine, 0.5f, halfRoot2},
        {Ease::InOutSine, 0, 0},
        {Ease::InOutSine, 1, 1},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1 - halfRoot2) / 2},
        {Ease::InQuad, 0, 0},
        {Ease::InQuad, 1, 1},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0, 0},
        {Ease::OutQuad, 1, 1},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0, 0},
        {Ease::InOutQuad, 1, 1},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        // The default flash goes out and comes back.
        {Ease::Flash, 0, 0},
        {Ease::Flash, 0.5f, 1},
        {Ease::Flash, 1, 0},
        {Ease::Flash, 0.25f, 0.5f},
        // An odd number of half-waves ends on the end value.
        {Ease::Flash, 1, 1, 3},
        {Ease::Flash, 1.0f / 3, 1, 3},
        {Ease::Flash, 2.0f / 3, 0, 3},
        {Ease::Flash, 1, 1, 1},
        {Ease::Flash, 0.5f, 0.5f, 1},
        // Outside [0, 1] the curve holds its end values.
        {Ease::OutQuad, -0.5f, 0},
        {Ease::OutQuad, 1.5f, 1},
    };
    // Flash is a triangle over t * flashes: with 3 flashes, t = 1/3 reaches 1, 2/3 returns to 0
    // and 1 ends on 1.
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.flashes), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t << " with " << c.flashes << " flashes";
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    EXPECT_GT(Evaluate(DEFAULT_EASE, 0.5f), 0.5f) << "the default eases out: fast first, slow at the end";
}

}  // namespace
