/*
 * Builds rotations from directions and blends them. LookRotation makes three perpendicular unit
 * axes and hands them to FromBasis.
 */
#include "player/Rotations.h"

#include <cmath>

namespace {
// The quaternion of the orthonormal basis with columns x, y, z.
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    const float trace = x.x + y.y + z.z;
    // Each branch divides by a component that is not near zero. A half turn about y has trace -1
    // and takes the y branch: s = 4, giving (0, 1, 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        return {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, s / 4};
    }
    if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1 + x.x - y.y - z.z) * 2;
        return {s / 4, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    }
    if (y.y > z.z) {
        const float s = std::sqrt(1 + y.y - x.x - z.z) * 2;
        return {(y.x + x.y) / s, s / 4, (z.y + y.z) / s, (z.x - x.z) / s};
    }
    const float s = std::sqrt(1 + z.z - x.x - y.y) * 2;
    return {(z.x + x.z) / s, (z.y + y.z) / s, s / 4, (x.y - y.x) / s};
}
}  // namespace

Quaternion Rotations::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3{}) return Quaternion::identity();
    Vector3 x = Vector3::Cross(up, z).Normalized();
    if (x == Vector3{}) {
        // The 0.9 limit picks an axis well away from z, so the new cross product cannot vanish.
        const Vector3 other = std::fabs(z.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
        x = Vector3::Cross(other, z).Normalized();
    }
    const Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z).Normalized();
}

Quaternion Rotations::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative avoids the long
    // way round.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    const float u = 1 - t, v = t * sign;
    return Quaternion{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v}
        .Normalized();
}
