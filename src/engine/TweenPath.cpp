/*
 * Flattens a route into samples and stores the running length at each, so that At can find a place
 * by distance with a binary search and a straight blend. The constructor drops repeats, samples
 * the segments, then measures them. samples_ and lengths_ keep equal sizes, and without input
 * points all lists stay empty.
 */
#include "engine/TweenPath.h"

#include <algorithm>

namespace {
// Compares squared lengths, so points less than about 1e-6 apart count as one.
bool Same(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-12f; }

// Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1).
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

PathCurve::PathCurve(const std::vector<Vector2>& points, PathType type, int subdivisions) {
    std::vector<Vector2> q;
    std::vector<size_t> kept;  // for each input point, its index in q
    for (Vector2 p : points) {
        if (q.empty() || !Same(q.back(), p)) q.push_back(p);
        // A dropped repeat shares the index of the point it repeats: A, A, B gives 0, 0, 1.
        kept.push_back(q.size() - 1);
    }
    if (q.empty()) return;

    const size_t n = q.size();
    const size_t pieces = type == PathType::CatmullRom ? static_cast<size_t>(std::max(subdivisions, 1)) : 1;
    // Needs three points besides the repeated one; in A, B, A both outer neighbours would be B.
    const bool closed = n >= 4 && Same(q.front(), q.back());
    // Neighbour of q[i] for i in [-1, n]: wraps on a closed route (q.back() is q.front()), else clamps.
    auto at = [&](long i) {
        if (closed) {
            if (i < 0) return q[n - 2];
            if (i >= static_cast<long>(n)) return q[1];
        }
        return q[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };

    samples_.push_back(q[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        long s = static_cast<long>(i);
        for (size_t k = 1; k < pieces; ++k)
            samples_.push_back(CatmullRom(at(s - 1), q[i], q[i + 1], at(s + 2),
                                          static_cast<float>(k) / static_cast<float>(pieces)));
        // Adding the point itself, not a computed one, puts q[j] exactly at sample j * pieces.
        samples_.push_back(q[i + 1]);
    }

    lengths_.reserve(samples_.size());
    float total = 0;
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i) {
        total += Vector2::Distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(total);
    }
    for (size_t j : kept) pointDistances_.push_back(lengths_[j * pieces]);
}

Vector2 PathCurve::At(float fraction) const {
    if (samples_.empty()) return {};
    const float total = Length();
    if (total <= 0) return samples_.front();
    const float s = Mathf::Clamp01(fraction) * total;
    // The first sample beyond s ends the piece that holds s.
    size_t hi = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin());
    if (hi >= samples_.size()) return samples_.back();
    // Cannot underflow: lengths_[0] is 0 and s is at least 0, so the first length beyond s has
    // index 1 or more.
    const size_t lo = hi - 1;
    const float piece = lengths_[hi] - lengths_[lo];
    const float t = piece > 0 ? (s - lengths_[lo]) / piece : 0;
    return samples_[lo] + (samples_[hi] - samples_[lo]) * t;
}
