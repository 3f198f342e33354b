/*
 * Interpolates track values between neighbouring keys and takes a clip's length from the last
 * keys, both relying on keys in time order.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

// A track without keys leaves out untouched, so the caller must preset it.
void AnimationTrack::Sample(float t, float out[4]) const {
    if (keys.empty()) return;
    const AnimationKey* next = nullptr;
    for (const AnimationKey& k : keys)
        if (k.time > t) {
            next = &k;
            break;
        }
    if (!next) {
        std::copy(keys.back().value, keys.back().value + 4, out);
        return;
    }
    if (next == &keys.front()) {
        std::copy(next->value, next->value + 4, out);
        return;
    }
    const AnimationKey& prev = *(next - 1);
    float span = next->time - prev.time;
    // With keys at 1 s and 3 s, t = 1.5 gives f = 0.25, a quarter of the way.
    float f = span > 0 ? (t - prev.time) / span : 1.0f;
    for (int i = 0; i < 4; ++i) out[i] = prev.value[i] + (next->value[i] - prev.value[i]) * f;
}

float AnimationClip::length() const {
    float end = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

// The reference holds only until the next AddTrack, which may move the tracks.
AnimationTrack& AnimationClip::AddTrack(AnimatedProperty property, std::string path) {
    tracks.push_back({std::move(path), property, {}});
    return tracks.back();
}
