/*
 * Takes a world point back through a sprite's placement into sprite space, from there to a texel,
 * and reads the alpha there. The TexelAt overloads differ in how they undo the placement; all end
 * in TexelAtLocal, which decides what is outside.
 */
#include "engine/SpritePoint.h"

#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"

std::optional<TexelCoord> SpritePoint::TexelAtLocal(const Sprite& sprite, Vector2 local) {
    const Rect& r = sprite.rect;
    float fx = local.x * sprite.pixelsPerUnit + sprite.pivot.x;
    float fy = local.y * sprite.pixelsPerUnit + sprite.pivot.y;
    // The negated form also rejects NaN, which fails every comparison. With r.x = 32 and fx = 5.7
    // the texel column is 37.
    if (!(fx > 0 && fx < r.width && fy > 0 && fy < r.height)) return std::nullopt;
    return TexelCoord{static_cast<int>(r.x + fx), static_cast<int>(r.y + fy)};
}

std::optional<TexelCoord> SpritePoint::TexelAt(const Sprite& sprite, Vector3 position, Quaternion rotation,
                                               Vector3 scale, Vector2 world) {
    // A zero scale cannot be divided out below.
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    Vector3 p = rotation.Inverse() * (Vector3{world.x, world.y, 0} - position);
    return TexelAtLocal(sprite, {p.x / scale.x, p.y / scale.y});
}

std::optional<TexelCoord> SpritePoint::TexelAt(const SpriteRenderer& renderer, Vector2 world) {
    if (!renderer.sprite) return std::nullopt;
    return TexelAtLocal(*renderer.sprite, renderer.SpriteToWorld().Inverse() * world);
}

std::optional<TexelCoord> SpritePoint::TexelAt(const SpriteMask& mask, Vector2 world) {
    if (!mask.sprite) return std::nullopt;
    return TexelAtLocal(*mask.sprite, mask.SpriteToWorld().Inverse() * world);
}

namespace {
float Alpha(const std::shared_ptr<Sprite>& sprite, std::optional<TexelCoord> t) {
    // t must be tested first: it is empty when there is no sprite, which keeps sprite-> from
    // following null.
    if (!t || !sprite->texture) return 0.0f;
    return sprite->texture->GetPixel32(t->x, t->y).a / 255.0f;
}
}  // namespace

float SpritePoint::AlphaAt(const SpriteRenderer& renderer, Vector2 world) {
    return Alpha(renderer.sprite, TexelAt(renderer, world));
}

float SpritePoint::AlphaAt(const SpriteMask& mask, Vector2 world) {
    return Alpha(mask.sprite, TexelAt(mask, world));
}
