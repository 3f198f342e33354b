/*
 * Drives the ring's scale and opacity from one phase, `ctime`, on top of a colour copied from
 * PlayerColor.
 */
#include "player/PlayerAuraController.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "player/PlayerColor.h"

void PlayerAuraController::Awake() {
    ring_ = gameObject()->GetComponent<SpriteRenderer>();
    UpdateColor();
}

void PlayerAuraController::UpdateColor() {
    c = PlayerColor::color.WithAlpha(1);
    if (ring_) ring_->color = c;
}

void PlayerAuraController::Update() {
    ctime += Time::deltaTime() * lt;
    cscale = Mathf::Lerp(1, maxScale, ctime);
    // Taken before the phase wraps, so a pulse's last frame is fully transparent; at phase 0.25
    // alpha is 0.75.
    const float alpha = Mathf::Clamp01(1 - ctime);
    if (ctime >= 1) ctime = 0;
    transform().localScale = {cscale, cscale, 1};
    if (ring_) ring_->color = c.WithAlpha(alpha);
}
