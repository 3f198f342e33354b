/*
 * Checks the static Random generator: seeding and resetting must reproduce a sequence, int ranges
 * leave out their maximum, and float ranges may reach both ends. All draws advance one shared
 * state, so the fixture resets it around each test. The statistical checks therefore see the same
 * numbers in every run and do not fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/SingleInstance.h"

namespace {

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }

    // Takes the next n raw values and moves the shared state on by as many, so two results are
    // comparable only when both start from the same seed.
    static std::vector<std::uint64_t> Draw(int n) {
        std::vector<std::uint64_t> out;
        for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt64());
        return out;
    }
};

}  // namespace

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    Random::Seed(42);
    const std::vector<std::uint64_t> first = Draw(64);
    Random::Seed(42);
    EXPECT_EQ(Draw(64), first);
    Random::Seed(43);
    EXPECT_NE(Draw(64), first);
}

TEST_F(RandomTest, ResetRestoresTheDefaultSequence) {
    const std::vector<std::uint64_t> initial = Draw(16);
    Random::Seed(7);
    // Moves the state away from the start of its sequence, so Reset must restore the position as
    // well as the seed.
    Draw(5);
    Random::Reset();
    EXPECT_EQ(Draw(16), initial);
    Random::Seed(Random::DEFAULT_SEED);
    EXPECT_EQ(Draw(16), initial);
}

TEST_F(RandomTest, IntRangeExcludesTheMaximum) {
    struct Case {
        int min, max;
    };
    for (const Case c : std::vector<Case>{{-3, 3}, {0, 2}, {10, 17}}) {
        std::set<int> seen;
        // The widest case has 7 values; the chance that 2000 even draws miss one of them is
        // negligible, so the set must end up holding every value.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeDegenerateAndExtremeBounds) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::Range(0, 1), 0);
        // An empty or reversed range gives its minimum back instead of failing.
        EXPECT_EQ(Random::Range(5, 5), 5);
        EXPECT_EQ(Random::Range(5, 3), 5);
        // The width here is 4294967295, which does not fit an int, so subtracting the bounds as
        // ints would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(Random::NextBelow(0), 0u);
    EXPECT_EQ(Random::NextBelow(1), 0u);
}

TEST_F(RandomTest, IntRangeIsRoughlyUniform) {
    std::vector<int> counts(10);
    // Each value is expected 2000 times with a standard deviation of about 42, so the limits of
    // 300 either way catch real bias and not ordinary spread.
    for (int i = 0; i < 20000; ++i) ++counts[Random::Range(0, 10)];
    for (int c : counts) {
        EXPECT_GT(c, 1700);
        EXPECT_LT(c, 2300);
    }
}

TEST_F(RandomTest, FloatRangeStaysInsideTheClosedRange) {
    struct Case {
        float min, max;
    };
    for (const Case c : std::vector<Case>{{0.0f, 1.0f}, {-2.5f, 7.25f}, {3.0f, -1.0f}, {1e-6f, 2e-6f}}) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // The extremes start at the opposite ends, so the first draw replaces them.
        float seenLow = hi;
        float seenHigh = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        // The draws spread over the range, not just one corner of it.
        EXPECT_LT(seenLow, lo + (hi - lo) * 0.01f);
        // With 5000 even draws, the chance that none falls in the outer hundredth is about e to
        // the power -50.
        EXPECT_GT(seenHigh, hi - (hi - lo) * 0.01f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}
