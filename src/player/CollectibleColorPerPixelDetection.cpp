/*
 * Takes the sprite once in Awake, turns its size into a pickup radius in Init, and lets Update
 * compare distances and hand a hit to the slot through Collect.
 */
#include "player/CollectibleColorPerPixelDetection.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "player/CollectiblePickup.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

void CollectibleColorPerPixelDetection::Awake() {
    if (const SpriteRenderer* renderer = gameObject()->GetComponent<SpriteRenderer>())
        sprite = renderer->sprite;
}

void CollectibleColorPerPixelDetection::Init() {
    const Vector3 s = transform().localScale;
    scale = s.x;
    const Vector2 e = sprite ? sprite->extents() : Vector2{};
    // A half size of 0.3 by 0.4 at scale 1 has length 0.5, giving a radius of 0.35. Without a
    // sprite the radius is 0.
    r = RADIUS_FACTOR * std::sqrt((e.x * s.x) * (e.x * s.x) + (e.y * s.y) * (e.y * s.y));
}

float CollectibleColorPerPixelDetection::CalcDist() const {
    const Vector3 p = PerPixelDetection::Player()->transform().position();
    const Vector3 o = transform().position();
    return Vector2::Distance(p.xy(), o.xy());
}

void CollectibleColorPerPixelDetection::Collect() {
    if (cc) cc->ItemCollected();
}

void CollectibleColorPerPixelDetection::Update() {
    if (PerPixelDetection::CheckNoPlayer()) return;
    // Covers the first frame and later changes of x; a change of y alone keeps the old radius.
    if (scale == -1 || transform().localScale.x != scale) Init();
    if (CalcDist() < r + PerPixelDetection::Player()->playerRadius) Collect();
}
