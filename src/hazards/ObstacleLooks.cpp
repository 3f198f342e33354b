/*
 * Each component writes one fixed colour into the renderer beside it, once, and does nothing when
 * its object carries no such renderer.
 */
#include "hazards/ObstacleLooks.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"

void TriggerSensorColor::Start() {
    if (auto* mesh = gameObject()->GetComponent<MeshRenderer>()) mesh->material().SetColor(COLOR);
}

void MovingObstacleColor::Start() {
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->color = color;
}

void ColorChanger::Awake() {
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->color = lightBlue;
}
