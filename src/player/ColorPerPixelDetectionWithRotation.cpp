/*
 * Awake caches the sprite, its texture and pivot; each Update then passes the obstacle's current
 * pose to IsCrashedWithSprite and reports a hit to the controller.
 */
#include "player/ColorPerPixelDetectionWithRotation.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

bool ColorPerPixelDetectionWithRotation::IsCrashedWithSprite(Vector3 tpos, Quaternion invtrot, Vector3 tscale,
                                                             Vector3 ppos, const Sprite& sprite,
                                                             const Texture& texture, Vector2 pivot) {
    // Turning the player back around the obstacle, instead of turning the sprite, lets the lookup
    // work on an upright rectangle. With the obstacle turned by 90 degrees, the player's offset is
    // turned by -90.
    auto t = PerPixelDetection::TexelUnderRotated(tpos, invtrot, tscale, ppos, sprite, texture, pivot,
                                                  PerPixelDetection::TexelMapping::SpriteRect);
    // Outside the rectangle there is no texel, hence no crash.
    return t && PerPixelDetection::IsCrashAlpha(PerPixelDetection::AlphaAt(texture, *t));
}

void ColorPerPixelDetectionWithRotation::Awake() {
    const SpriteRenderer* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture) return;  // never reports
    sprite = renderer->sprite;
    texture = sprite->texture;
    pivot = PerPixelDetection::GetPivot(*sprite);
}

void ColorPerPixelDetectionWithRotation::Update() {
    if (PerPixelDetection::CheckNoPlayer() || PerPixelDetection::ShieldActive() || !sprite) return;
    const Vector3 player = PerPixelDetection::Player()->transform().position();
    const Transform& t = transform();
    // The inverse is taken anew each frame because the obstacle may have turned since the last
    // one.
    if (IsCrashedWithSprite(t.position(), t.rotation().Inverse(), t.lossyScale(), player, *sprite, *texture,
                            pivot))
        Controller::c->PlayerCrashedInMovingTile();
}
