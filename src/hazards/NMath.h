#pragma once
// The point-in-triangle test of the trigger areas (barycentric, in the x-y plane).
#include "engine/Math.h"

struct NMath {
    // The sides p2–p3 and p1–p3 count as inside, the side p1–p2 and the corner p3 do not; a degenerate
    // triangle contains nothing.
    static bool IsPointInTriangle(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p);
};
