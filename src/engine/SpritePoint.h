#pragma once
// Which texel of a sprite lies under a world point: the mapping the collision tests need, and the inverse
// of how the sprite is drawn. A sprite's own space has its origin at the pivot and world units at scale 1
// (texels divided by pixels per unit). Points on the rectangle's edge count as outside.
#include <optional>

#include "engine/Math.h"
#include "engine/Texture.h"

class SpriteRenderer;
class SpriteMask;

struct TexelCoord {
    int x = 0, y = 0;
    constexpr bool operator==(const TexelCoord&) const = default;
};

class SpritePoint {
  public:
    // The texel (in the texture, so an atlas rectangle is taken into account) under a point of the sprite's
    // own space; none outside its rectangle.
    static std::optional<TexelCoord> TexelAtLocal(const Sprite& sprite, Vector2 local);

    // For a sprite placed at world `position` with world `rotation` and world `scale` (negative mirrors):
    // the rotation is undone around the position (the point taken at z = 0), then the scale divided out.
    static std::optional<TexelCoord> TexelAt(const Sprite& sprite, Vector3 position, Quaternion rotation,
                                             Vector3 scale, Vector2 world);
    // Exactly as the renderer draws it: its object's whole transform chain and its flips.
    static std::optional<TexelCoord> TexelAt(const SpriteRenderer& renderer, Vector2 world);
    static std::optional<TexelCoord> TexelAt(const SpriteMask& mask, Vector2 world);

    // The alpha (0..1) of the texel under the point; 0 outside the sprite or without one.
    static float AlphaAt(const SpriteRenderer& renderer, Vector2 world);
    static float AlphaAt(const SpriteMask& mask, Vector2 world);
};
