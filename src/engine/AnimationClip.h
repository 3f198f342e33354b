#pragma once
// A small keyframed animation: tracks that move, scale, turn or tint an object (the animator's own or a
// child named by a path such as "arm/hand"), with linear interpolation between keys. The clip lasts until
// its last key.
#include <string>
#include <vector>

#include "engine/Math.h"

enum class AnimatedProperty {
    LocalPosition,  // x, y, z
    LocalScale,     // x, y, z
    RotationZ,      // degrees about z, in the first value
    Color,          // r, g, b, a: the sprite renderer's or the interface graphic's colour on the target
};

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
    std::string path;  // "" is the animator's own object
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;  // in time order

    // Value at time t: held before the first and after the last key.
    void Sample(float t, float out[4]) const;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    float length() const;
    // Convenience builders; each returns the track for chaining keys.
    AnimationTrack& AddTrack(AnimatedProperty property, std::string path = "");
    static AnimationKey Key(float time, Vector3 v) { return {time, {v.x, v.y, v.z, 0}}; }
    static AnimationKey Key(float time, float degrees) { return {time, {degrees, 0, 0, 0}}; }
    static AnimationKey Key(float time, Color c) { return {time, {c.r, c.g, c.b, c.a}}; }
};
