/*
 * Awake caches the mask's sprite, texture and pivot, and Update uses them to look up the texel
 * under the player and report to the controller when IsOffLine says so.
 */
#include "player/ColorPerPixelDetection.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/SpriteMask.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

bool ColorPerPixelDetection::IsOffLine(Vector3 tpos, Vector3 tscale, Vector3 ppos, const Sprite& sprite,
                                       const Texture& texture, Vector2 pivot) {
    auto t = PerPixelDetection::TexelUnder(tpos, tscale, ppos.xy(), sprite, texture, pivot,
                                           PerPixelDetection::TexelMapping::SpriteRect);
    // No texel means the player is outside this mask's rectangle, which counts as not off the
    // line: a tile judges only its own area.
    return t && PerPixelDetection::IsOffLineAlpha(PerPixelDetection::AlphaAt(texture, *t));
}

void ColorPerPixelDetection::Awake() {
    const SpriteMask* mask = gameObject()->GetComponent<SpriteMask>();
    if (!mask || !mask->sprite || !mask->sprite->texture)
        return;  // a template without its mask: never reports
    // Sprite and texture are set together, so Update's test of the sprite alone also covers the
    // texture it dereferences.
    sprite = mask->sprite;
    texture = sprite->texture;
    pivot = PerPixelDetection::GetPivot(*sprite);
}

void ColorPerPixelDetection::Update() {
    if (PerPixelDetection::CheckNoPlayer() || PerPixelDetection::WingsActive() || !sprite) return;
    const Vector3 player = PerPixelDetection::Player()->transform().position();
    if (IsOffLine(transform().position(), transform().lossyScale(), player, *sprite, *texture, pivot))
        Controller::c->PlayerOffLine();
}
