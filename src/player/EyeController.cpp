/*
 * Eases the iris towards a point in the player's direction, scaled by one pair of radii for upward
 * looks and another for downward ones.
 */
#include "player/EyeController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"

void EyeController::Awake() {
    if (iris) orgZ = iris->localPosition.z;
    if (!cam) cam = Camera::main();
}

void EyeController::Update() {
    const PlayerController* player = PerPixelDetection::Player();
    if (!player || !iris) return;
    // Normalized, so the player's distance has no effect on how far the iris moves.
    const Vector3 d = (player->transform().position() - transform().position()).Normalized();
    const Vector3 radii = d.y > iris->localPosition.y ? topRadius : bottomRadius;
    const Vector3 look = Vector3::Scale(d, radii);
    const Vector3 target{isFlipped ? -look.x : look.x, look.y, orgZ};
    iris->localPosition = Vector3::Lerp(iris->localPosition, target, Time::deltaTime() * speed);
}
