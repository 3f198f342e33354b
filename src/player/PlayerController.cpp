/*
 * Turns pointer presses into movement and runs the character's life cycle. Each frame MovePlayer
 * decides between Continue and Pause and then, while moving, places the character under the
 * pointer; UpdateAura follows from the result. The moving state is kept twice, in `isMoving_` here
 * and in Controller's IsMoving, and Continue and Pause set both together. A crash goes through
 * Crash, and either NewGame or ContinueGame brings the character back through Resurrect.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "ads/Ads.h"
#include "audio/AudioController.h"
#include "core/CameraShaker.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/GameOverBorderFlash.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "player/PlayerColor.h"
#include "player/TrailController.h"
#include "progression/TrackingEngine.h"

void PlayerController::Awake() {
    if (Controller::c) {
        Controller::c->playerController = this;
        Controller::c->IsDialogVisible = false;
    }
    const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    minPos = {FOLLOW_MIN_X * w, FOLLOW_MIN_Y * h};
    maxPos = {FOLLOW_MAX_X * w, FOLLOW_MAX_Y * h};
    if (deadImage) deadImage->SetActive(false);
    InitRadius();
}

void PlayerController::OnDestroy() {
    // Clears the registration only if it is still this player's, so a player registered since then
    // keeps its place.
    if (Controller::c && Controller::c->playerController == this) Controller::c->playerController = nullptr;
}

void PlayerController::InitRadius() {
    if (!playerSpriteRenderer || !playerSpriteRenderer->sprite) return;
    const Vector2 e = playerSpriteRenderer->sprite->extents();
    const Vector3 s = transform().localScale;
    // This is 0.8 of the half diagonal. For the 128-texel body at scale 1, half sides of 0.444
    // give 0.8 * 0.629 = 0.503 units, more than the drawn radius of 56 / 144 = 0.389, so a press
    // slightly beside the body still counts.
    playerRadius = RADIUS_FACTOR * std::sqrt((e.x * s.x) * (e.x * s.x) + (e.y * s.y) * (e.y * s.y));
}

void PlayerController::Update() {
    MovePlayer();
    UpdateAura();
}

// Gates new presses only: a run already under way goes on until Pause is called.
bool PlayerController::canMove() const {
    return IsMovingEnabled && !isPlayerDeath_ && !(Controller::c && Controller::c->IsDialogVisible);
}

void PlayerController::MovePlayer() {
    const Camera* cam = Camera::main();
    if (canMove() && Input::GetMouseButtonDown(0)) {
        if (cam) {
            // The camera's sideways follow offset is in world units but is taken off the pixel x as it is:
            // at most about one pixel, which the press radius easily absorbs.
            const float cx = cam->transform().localPosition.x;
            const Vector3 m = Input::mousePosition();
            Vector3 press = cam->ScreenToWorldPoint({m.x - cx, m.y, 0});
            const Vector3 at = transform().position();
            // Puts both points at the same depth, so the distance below measures only x and y.
            press.z = at.z;
            if (Vector3::Distance(press, at) < playerRadius)
                Continue();
            else
                Pause();
        }
    } else if (Input::GetMouseButtonUp(0)) {
        Pause();
    }
    // A quick tap puts the finger down and up within one frame: a run started by its press would move on
    // with no finger held until the next press. (A release followed by a new press in one frame leaves the
    // finger held, and that press decides.)
    if (Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0)) Pause();
    // Also runs in the frame of the press, so the character jumps to the finger at once. The
    // pointer is clamped in pixels before the conversion: on a screen 1000 pixels wide, x = 20
    // becomes 40.
    if (isMoving_ && cam) {
        const Vector3 m = Input::mousePosition();
        const float x = std::max(std::min(m.x, maxPos.x), minPos.x);
        const float y = std::max(std::min(m.y, maxPos.y), minPos.y);
        const Vector3 world = cam->ScreenToWorldPoint({x, y, 0});
        transform().SetPosition({world.x, world.y, transform().position().z});
    }
}

void PlayerController::UpdateAura() {
    if (aura) aura->SetActive(!isMoving_);
}

void PlayerController::Continue() {
    if (Controller::c) Controller::c->IsMoving = true;
    isMoving_ = true;
    if (Ads::ads) Ads::ads->HideBanner();
}

void PlayerController::Pause() {
    if (Controller::c) Controller::c->IsMoving = false;
    isMoving_ = false;
    if (Ads::ads) Ads::ads->ShowBanner();
}

void PlayerController::OffLine() {
    TrackingEngine::te().CrashInLine();
    Crash();
}

void PlayerController::CrashInMovingTile() {
    TrackingEngine::te().CrashInDynTile();
    Crash();
}

void PlayerController::Crash() {
    if (AudioController::ac) AudioController::ac->SetMusicVolumeToGameOverLevel();
    // Die does not touch `isMoving_`, so without this Pause MovePlayer would go on following the
    // finger after death.
    Pause();
    Die();
}

void PlayerController::Die() {
    isPlayerDeath_ = true;
    if (Controller::c) Controller::c->IsMoving = false;
    if (auto* shaker = scene().FindObjectOfType<CameraShaker>()) shaker->ShakeTheCamera();
    if (auto* flash = scene().FindObjectOfType<GameOverBorderFlash>()) flash->GameOver();
    if (deadImage) deadImage->SetActive(true);
    if (Controller::c && Controller::c->gm) Controller::c->gm->PlayerCrashed();
}

void PlayerController::NewGame() {
    if (AudioController::ac) AudioController::ac->SetMusicVolumeToPlayLevel();
    Resurrect();
    // The character moves before the trail is cleared, so no particles stay behind at the old
    // place.
    transform().SetPosition(initialPosition);
    if (trail)
        if (auto* t = trail->GetComponent<TrailController>()) t->RemoveAllParticles();
    if (playerColor) playerColor->SetRandomColor();
}

// Unlike NewGame, this changes neither position nor colour. Crash has paused the run, so movement
// waits for a new press on the character.
void PlayerController::ContinueGame() {
    if (AudioController::ac) AudioController::ac->SetMusicVolumeToPlayLevel();
    TrackingEngine::te().Resurrect();
    TrackingEngine::te().ContinueGame();
    Resurrect();
}

void PlayerController::Resurrect() {
    isPlayerDeath_ = false;
    if (deadImage) deadImage->SetActive(false);
}
