#pragma once
// Rotation helpers the looking components need beyond the engine's quaternion.
#include "engine/Math.h"

namespace Rotations {
// The rotation whose z axis points along `forward` and whose y axis lies as close to `up` as it can.
// A zero `forward` gives the identity; an `up` parallel to `forward` is replaced by another axis.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
// Normalised linear interpolation along the shorter way, t clamped to 0..1.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
}  // namespace Rotations
