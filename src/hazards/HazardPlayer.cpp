/*
 * Asks the shared run controller afresh on each call; without a controller there is no position
 * and the keys count as off.
 */
#include "hazards/HazardPlayer.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "player/PlayerController.h"

std::optional<Vector3> HazardPlayer::Position() {
    if (!Controller::c || !Controller::c->playerController) return std::nullopt;
    return Controller::c->playerController->transform().position();
}

bool HazardPlayer::DeveloperKeys() { return Controller::c && Controller::c->developerKeys; }
