/*
 * Turns the player's sideways position into a camera position once a frame. Awake measures the
 * view and derives from it a dead zone and a slope; Update passes the player's x through
 * CameraXFor, and Place moves camera and background together. Until StartNewGame sets isInGame,
 * Update moves neither.
 */
#include "core/CameraFollowsPlayer.h"

#include <cmath>

#include "core/Controller.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

SingleInstance<CameraFollowsPlayer> CameraFollowsPlayer::cfp{"camera follower"};

CameraFollowsPlayer::~CameraFollowsPlayer() { cfp.Clear(this); }

void CameraFollowsPlayer::Awake() {
    cfp.Set(this);
    newPos = transform().position();
    if (bg) newBGPos = bg->position();
    const Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    const float size = camera ? camera->orthographicSize : 0.0f;
    // The casts keep the aspect ratio from being cut to a whole number, and the height of at least
    // 1 prevents a division by zero.
    sw = size * static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
    noMoveArea = sw / 10.0f;
    // With a zero-sized view there is nothing to pan; a zero coefficient keeps the camera centred.
    const float moveArea = sw - 2.0f * noMoveArea;
    moveAreaCoeff = moveArea > 0 ? 1.0f / moveArea : 0.0f;
}

void CameraFollowsPlayer::OnDestroy() { cfp.Clear(this); }

void CameraFollowsPlayer::SetBackground(Transform* background) {
    bg = background;
    if (bg) newBGPos = bg->position();
}

// Starts from 0 at the edge of the dead zone, so the camera does not jump. With sw = 10 the zone
// is 1 and the slope 1/8: px = 5 gives 0.5 and px = -9 gives -1.
float CameraFollowsPlayer::CameraXFor(float px) const {
    if (std::fabs(px) <= noMoveArea) return 0.0f;
    return px > 0 ? moveAreaCoeff * (px - noMoveArea) : moveAreaCoeff * (px + noMoveArea);
}

void CameraFollowsPlayer::Update() {
    if (!isInGame || !Controller::c) return;
    const Transform* player = Controller::c->PlayerTransform();
    if (!player) return;
    Place(CameraXFor(player->position().x));
}

void CameraFollowsPlayer::StartNewGame() {
    isInGame = true;
    Place(0.0f);
}

void CameraFollowsPlayer::Place(float cameraX) {
    newPos.x = cameraX;
    newBGPos.x = -(cameraX * bgMoveCoeff);
    if (bg) bg->SetPosition(newBGPos);
    transform().SetPosition(newPos);
}
