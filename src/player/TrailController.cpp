/*
 * Feeds the particle system its colour and speed, and does nothing when the object has none.
 */
#include "player/TrailController.h"

#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "player/PlayerColor.h"

void TrailController::Awake() {
    if (GameObject* central = scene().FindWithTag(Tags::GAME_CONTROLLER))
        c = central->GetComponent<Controller>();
    ps = gameObject()->GetComponent<ParticleSystem>();
    if (!ps) return;
    ps->sortingLayerName = SORTING_LAYER;
    ps->sortingOrder = SORTING_ORDER;
    // UpdateColor has no effect until `ps` is found here, so the current colour is fetched on
    // waking as well.
    ps->startColor = PlayerColor::color;
}

void TrailController::Update() {
    if (ps) ps->startSpeed = c && c->IsMoving ? c->GetCurrentSpeed() : 0.0f;
}

void TrailController::UpdateColor() {
    if (ps) ps->startColor = PlayerColor::color;
}

void TrailController::RemoveAllParticles() {
    if (ps) ps->Clear();
}
