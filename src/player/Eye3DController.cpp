/*
 * Turns the eye a little each frame towards a direction that LookVector derives from the player's
 * position, or towards a fixed one while the player stands still.
 */
#include "player/Eye3DController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"
#include "player/Rotations.h"

Vector3 Eye3DController::LookVector(Vector3 player, bool moving) const {
    if (!moving) return top;
    const Vector3 e = transform().position();
    const float dx = e.x - player.x, dy = e.y - player.y;
    const float h = std::sqrt(dx * dx + dy * dy);
    // The depth grows with half the flat distance: offsets of 3 and 4 give h = 5 and z = 2.5 -
    // e.z.
    return {dx, dy, h * 0.5f - e.z};
}

void Eye3DController::Update() {
    const PlayerController* player = PerPixelDetection::Player();
    if (!player) return;
    const Vector3 v = LookVector(player->transform().position(), player->isMoving());
    const Quaternion target = Rotations::LookRotation(v, {0, 1, 0});
    transform().SetRotation(Rotations::Lerp(transform().localRotation, target, Time::deltaTime() * speed));
}
