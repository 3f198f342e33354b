/*
 * Eases the iris towards one of two targets, chosen by whether the player is moving.
 */
#include "player/PlayerEyeController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

void PlayerEyeController::Awake() {
    if (!cam) cam = Camera::main();
    if (iris) orgZ = iris->localPosition.z;
    const float z = transform().localPosition.z;
    top = {0, 0, z};
    forward = {0, 1, z};
}

void PlayerEyeController::Update() {
    const PlayerController* player = PerPixelDetection::Player();
    if (!player || !iris) return;
    // `top` has no x or y, so it aims at the centre. With z = 0 and scale 1, `forward` gives y =
    // 0.12; another z would shorten that.
    Vector3 d = (player->isMoving() ? forward : top).Normalized();
    d = Vector3::Scale(d, transform().localScale) * radius;
    iris->localPosition = Vector3::Lerp(iris->localPosition, {d.x, d.y, orgZ}, Time::deltaTime() * speed);
}
