/*
 * Turns the head each frame part of the way towards a rotation built from `up` and the direction
 * to the player; without a player or head it stays put.
 */
#include "player/LookAtPlayer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PerPixelDetection.h"
#include "player/PlayerController.h"
#include "player/Rotations.h"

void LookAtPlayer::Update() {
    const PlayerController* player = PerPixelDetection::Player();
    if (!player || !head) return;
    const Vector3 d = (player->transform().position() - head->position()).Normalized();
    rot = Rotations::LookRotation(up, d);
    head->SetRotation(Rotations::Lerp(head->rotation(), rot, Time::deltaTime() * speed));
}
