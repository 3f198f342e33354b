#include "engine/WorldPoseCache.h"

#include <cstring>

void WorldPoseCache::Snapshot(const Transform& t, float (&out)[10]) {
    const Vector3 p = t.localPosition, s = t.localScale;
    const Quaternion r = t.localRotation;
    const float values[10] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
    std::memcpy(out, values, sizeof values);
}

bool WorldPoseCache::Matches(const Transform& t) const {
    const Transform* at = &t;
    for (int i = 0; i < depth_; ++i, at = at->parent()) {
        if (at != links_[static_cast<size_t>(i)].transform) return false;
        float now[10];
        Snapshot(*at, now);
        // Bit for bit: a zero that changed its sign may change the sign of a world zero.
        if (std::memcmp(now, links_[static_cast<size_t>(i)].local, sizeof now) != 0) return false;
    }
    return at == nullptr;  // the chain ends where it ended
}

const WorldPoseCache::Pose& WorldPoseCache::Get(const Transform& t) {
    if (depth_ > 0 && Matches(t)) return pose_;
    pose_ = {t.position(), t.rotation(), t.lossyScale()};
    depth_ = 0;
    int depth = 0;
    for (const Transform* at = &t; at; at = at->parent(), ++depth) {
        if (depth == MAX_DEPTH) return pose_;  // too deep to keep: depth_ stays 0
        links_[static_cast<size_t>(depth)].transform = at;
        Snapshot(*at, links_[static_cast<size_t>(depth)].local);
    }
    depth_ = depth;
    return pose_;
}
