/*
 * Tests the player's centre against the monster's parts each frame and reports a hit to the run
 * controller. Awake stores each part's sprite, texture and pivot, and Update combines them with
 * the part's current transform, so movement, turning and scaling count at once.
 */
#include "player/MonsterPerPixelDetectionMultiple.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

bool MonsterPerPixelDetectionMultiple::IsCrashedWithSprite(Vector3 tpos, Quaternion invtrot, Vector3 tscale,
                                                           Vector3 ppos, const Sprite& sprite,
                                                           const Texture& texture, Vector2 pivot) {
    auto t = PerPixelDetection::TexelUnderRotated(tpos, invtrot, tscale, ppos, sprite, texture, pivot,
                                                  PerPixelDetection::TexelMapping::WholeTexture);
    return t && PerPixelDetection::IsCrashAlpha(PerPixelDetection::AlphaAt(texture, *t));
}

void MonsterPerPixelDetectionMultiple::Awake() {
    sprites.clear();
    textures.clear();
    pivots.clear();
    for (const SpriteRenderer* r : renderers) {
        // An unusable renderer still takes a slot, so that one index means the same part in all
        // four lists; Update skips it by its null sprite.
        const bool usable = r && r->sprite && r->sprite->texture;
        sprites.push_back(usable ? r->sprite : nullptr);
        textures.push_back(usable ? r->sprite->texture : nullptr);
        pivots.push_back(usable ? PerPixelDetection::GetPivot(*r->sprite) : Vector2{});
    }
}

void MonsterPerPixelDetectionMultiple::Update() {
    if (PerPixelDetection::CheckNoPlayer() || PerPixelDetection::ShieldActive()) return;
    const Vector3 player = PerPixelDetection::Player()->transform().position();
    // The second bound leaves out renderers added after Awake, which have nothing stored.
    for (size_t i = 0; i < renderers.size() && i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        const Transform& t = renderers[i]->transform();
        if (IsCrashedWithSprite(t.position(), t.rotation().Inverse(), t.lossyScale(), player, *sprites[i],
                                *textures[i], pivots[i])) {
            // Returning here keeps it to one report a frame when several parts overlap the player.
            Controller::c->PlayerCrashedInMovingTile();
            return;
        }
    }
}
