/*
 * Solves for the point's three corner weights and rejects it at the first one out of range.
 */
#include "hazards/NMath.h"

bool NMath::IsPointInTriangle(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p) {
    const float d = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
    // Zero doubled area: dividing by it would give no usable weights.
    if (d == 0) return false;
    const float a = ((p2.y - p3.y) * (p.x - p3.x) + (p3.x - p2.x) * (p.y - p3.y)) / d;
    if (a < 0 || a > 1) return false;
    const float b = ((p3.y - p1.y) * (p.x - p3.x) + (p1.x - p3.x) * (p.y - p3.y)) / d;
    if (b < 0 || b > 1) return false;
    const float c = 1 - a - b;
    return c > 0 && c < 1;
}
