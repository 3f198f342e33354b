#pragma once
// A transform's world position, rotation and scale kept with the local values of every object on its chain
// of parents: asking again walks the chain only to compare, and computes the world values anew (exactly as
// Transform does) only when one of those values, or the chain itself, changed. For tests that run on the
// same objects every frame.
#include <array>

#include "engine/Math.h"
#include "engine/Transform.h"

class WorldPoseCache {
  public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;  // as Transform::lossyScale
    };
    // Chains deeper than this are computed every time.
    static constexpr int MAX_DEPTH = 8;

    const Pose& Get(const Transform& t);

  private:
    struct Link {
        const Transform* transform = nullptr;
        float local[10] = {};  // position, rotation, scale, bit for bit
    };
    static void Snapshot(const Transform& t, float (&out)[10]);
    bool Matches(const Transform& t) const;

    std::array<Link, MAX_DEPTH> links_{};
    int depth_ = 0;  // links in use; 0: nothing kept
    Pose pose_;
};
