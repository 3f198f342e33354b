#pragma once
// The game's one shared random generator (xoshiro256** seeded through splitmix64). The mapping to ranges is
// our own, so a seed gives the same sequence on every platform and standard library.
#include <cstdint>

class Random {
  public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x486F6C646C696E65ULL;

    static void Seed(std::uint64_t seed);
    static void Reset();  // back to DEFAULT_SEED

    // A whole number in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A number in the closed range between min and max (either order).
    static float Range(float min, float max);
    static float Value();  // in [0, 1], both ends included

    static std::uint64_t NextUInt64();
    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    static std::uint64_t NextBelow(std::uint64_t bound);
};
