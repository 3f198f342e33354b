/*
 * Every draw advances one shared generator state, so a result depends on the seed and on how many
 * draws came before it. The float calls take exactly one draw, while NextBelow, and the integer
 * Range built on it, may take several.
 */
#include "engine/Random.h"

#include <algorithm>

#include "engine/SingleInstance.h"

namespace {

struct State {
    std::uint64_t s[4];
};

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

State Seeded(std::uint64_t seed) {
    State state{};
    for (std::uint64_t& word : state.s) word = SplitMix64(seed);  // never all zero
    return state;
}

// Built on first use, so a call made during another file's static initialisation still finds it
// seeded.
State& Generator() {
    static State state = Seeded(Random::DEFAULT_SEED);
    return state;
}

// k must stay within 1 to 63, since a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator() = Seeded(seed); }

void Random::Reset() { Seed(DEFAULT_SEED); }

std::uint64_t Random::NextUInt64() {
    std::uint64_t* s = Generator().s;
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

std::uint64_t Random::NextBelow(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Reject the top partial copy of [0, bound) so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    // For bound 10, UINT64_MAX % 10 is 5, so limit is 2^64 - 6, a multiple of 10, and the six
    // draws from there up are redrawn.
    do {
        x = NextUInt64();
    } while (x >= limit);
    return x % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because INT_MIN to INT_MAX spans 4294967295, too large for an
    // int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBelow(span)));
}

float Random::Value() {
    // 24 bits divided by 2^24 - 1: both 0 and 1 are reachable and every step is exact in a float.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const double t = Value();
    const float result = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // Rounding to float could step past an end; the bounds are sorted because std::clamp needs low
    // before high.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Random::Reset);
}  // namespace
