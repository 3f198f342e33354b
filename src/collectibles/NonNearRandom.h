#pragma once
// Uniform floats in [from, to] that keep a distance from the last few values drawn: a draw closer than
// `nearDiff` to any of the last `count` results is drawn again. The range must leave room for that.
#include <vector>

class NonNearRandom {
  public:
    NonNearRandom(float from, float to, float nearDiff, int count);

    float Next();
    // Whether `value` lies closer than nearDiff to a remembered value.
    bool DiffNotOk(float value) const;

    float from, to, nearDiff;
    std::vector<float> last;  // the ring of remembered values; the largest float until written
    int cl = 0;               // the next write index
};
