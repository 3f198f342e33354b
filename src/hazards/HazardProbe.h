#pragma once
// Asks a tile's hazards, as they stand now, whether a player centred on a point would be killed: the same
// one-texel tests the obstacle and monster detectors run each frame, for any point. The autopilot and the
// passability check use it to look ahead without moving the player.
#include <vector>

#include "engine/Math.h"
#include "player/PerPixelDetection.h"

class Component;
class GameObject;
class Transform;

class HazardProbe {
  public:
    // One solid picture: a detector's sprite on its object (a monster detector gives one part per sprite).
    struct Part {
        const Component* detector;
        const Transform* transform;
        const Sprite* sprite;
        const Texture* texture;
        Vector2 pivot;
        PerPixelDetection::TexelMapping mapping;
    };
    struct Box {
        float minX, minY, maxX, maxY;
    };

    // The detectors below `root` (a tile, or one hazard), active or not at this moment.
    explicit HazardProbe(const GameObject& root);

    // True when a detector that is active now has a solid texel under `world` (the shield not considered).
    bool IsHarmful(Vector3 world) const;
    bool Empty() const { return parts_.empty(); }

    const std::vector<Part>& parts() const { return parts_; }
    static bool IsLive(const Part& part);
    static bool IsHarmful(const Part& part, Vector3 world);
    // The world rectangle that holds the part's picture now.
    static Box Bounds(const Part& part);

  private:
    std::vector<Part> parts_;
};
