#pragma once
// The sprite point test shared by the collision detectors: which texel of a (possibly scaled, mirrored and
// rotated) sprite lies under the player's centre, and the alpha thresholds that turn it into a verdict.
// Points on the sprite rectangle's edge are outside, so a detector never reports there.
#include <optional>

#include "engine/Math.h"
#include "engine/SpritePoint.h"
#include "engine/Texture.h"

class PlayerController;

class PerPixelDetection {
  public:
    // Below this alpha the texel under the player is not line.
    static constexpr float OFF_LINE_ALPHA = 0.5f;
    // Above this alpha the texel under the player is a solid part of an obstacle or monster.
    static constexpr float CRASH_ALPHA = 0.05f;

    // How the fractions across the sprite become a texel.
    enum class TexelMapping {
        SpriteRect,    // inside the sprite's rectangle of its texture (atlas sprites)
        WholeTexture,  // across the whole texture (monster sprites fill theirs)
    };

    // The sprite's pivot in world units at scale 1.
    static Vector2 GetPivot(const Sprite& sprite);
    // `angle` applied to the offset of `point` from `pivot`.
    static Vector3 RotateAround(Vector3 point, Vector3 pivot, Quaternion angle);
    // True while no player is registered with the run controller.
    static bool CheckNoPlayer();
    // The registered player, or nullptr.
    static PlayerController* Player();
    // The power-ups that suspend the tests; off while the scene has no power-up column.
    static bool WingsActive();
    static bool ShieldActive();

    // The texel under the point `ppos` (rotation already undone) of a sprite at `tpos` with world scale
    // `tscale` and the pivot from GetPivot; none outside the rectangle or for a zero size.
    static std::optional<TexelCoord> TexelUnder(Vector3 tpos, Vector3 tscale, Vector2 ppos,
                                                const Sprite& sprite, const Texture& texture, Vector2 pivot,
                                                TexelMapping mapping);
    // The same for a sprite with world rotation `invtrot` inverted: the player's point is turned back around
    // the sprite's position first (taken at z = 0).
    static std::optional<TexelCoord> TexelUnderRotated(Vector3 tpos, Quaternion invtrot, Vector3 tscale,
                                                       Vector3 ppos, const Sprite& sprite,
                                                       const Texture& texture, Vector2 pivot,
                                                       TexelMapping mapping);

    static float AlphaAt(const Texture& texture, TexelCoord t) {
        return texture.GetPixel32(t.x, t.y).a / 255.0f;
    }
    static bool IsOffLineAlpha(float alpha) { return alpha < OFF_LINE_ALPHA; }
    static bool IsCrashAlpha(float alpha) { return alpha > CRASH_ALPHA; }
};
