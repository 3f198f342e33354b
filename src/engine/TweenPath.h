#pragma once
// A route through points in the x-y plane, cut into straight pieces and measured, so that a path
// tween travels it at constant speed: the time is spread by length, not by point.
#include <cstddef>
#include <vector>

#include "engine/Math.h"

enum class PathType {
    Linear,      // straight from point to point
    CatmullRom,  // a smooth curve through every point
};

inline constexpr int DEFAULT_PATH_SUBDIVISIONS = 5;

class PathCurve {
  public:
    PathCurve() = default;
    // A Catmull-Rom route is cut into `subdivisions` pieces per segment; the pieces end exactly on the
    // given points. Repeated consecutive points are dropped (a zero-length step takes no time and
    // would make the curve loop on the spot). A route whose last point is its first is closed: the
    // curve is smooth where it joins. An open route's ends are clamped (the end point is its own
    // outer neighbour).
    PathCurve(const std::vector<Vector2>& points, PathType type,
              int subdivisions = DEFAULT_PATH_SUBDIVISIONS);

    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point at `fraction` of the length (clamped to [0, 1]).
    Vector2 At(float fraction) const;
    // How far along the route the given point (index into the points passed in) is passed.
    float DistanceAtPoint(size_t index) const { return pointDistances_.at(index); }
    const std::vector<Vector2>& samples() const { return samples_; }

  private:
    std::vector<Vector2> samples_;
    std::vector<float> lengths_;  // distance from the start to each sample
    std::vector<float> pointDistances_;
};
