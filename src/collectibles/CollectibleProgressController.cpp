/*
 * Runs the countdown of one power-up and keeps its bar in step. ActivateItem sets the time and
 * switches the object on, Update drains it, and Hide switches it off and notes the frame. The
 * object's active flag is the only record of whether the power-up runs.
 */
#include "collectibles/CollectibleProgressController.h"

#include "collectibles/PlayerMotion.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"

bool CollectibleProgressController::ItemActive() const { return gameObject()->activeSelf(); }

void CollectibleProgressController::ActivateItem(float time, float newDuration) {
    duration = newDuration;
    TimeLeft = time;
    gameObject()->SetActive(true);
    // `duration` is the divisor here and in Update, so it must not be zero.
    SetBarFill(TimeLeft / duration);
}

void CollectibleProgressController::RemoveItem() { Hide(); }

void CollectibleProgressController::NewGame() {
    TimeLeft = 0;
    Hide();
}

bool CollectibleProgressController::HiddenBeforeThisFrame() const {
    return !ItemActive() && hiddenFrame < Time::frameCount();
}

// Called only for its lookup of the run controller; the answer is dropped.
void CollectibleProgressController::Awake() { PlayerMoving(); }

void CollectibleProgressController::Update() {
    if (ItemActive() && PlayerMoving()) {
        TimeLeft -= Time::deltaTime();
        SetBarFill(TimeLeft / duration);
    }
    if (TimeLeft <= 0) Hide();
}

float CollectibleProgressController::EasedFactor(float factor, float transition) const {
    // With duration 10, transition 1 and factor 1.5, both 0.25 s after the start and 0.25 s before
    // the end give 1.125.
    float elapsed = duration - TimeLeft;
    if (elapsed < transition) return Mathf::Lerp(factor, 1.0f, 1.0f - elapsed / transition);
    if (TimeLeft < transition) return Mathf::Lerp(1.0f, factor, TimeLeft / transition);
    return factor;
}

void CollectibleProgressController::Hide() {
    // A repeated call must not move hiddenFrame on, or the column would wait longer to drop the
    // item.
    if (!ItemActive()) return;
    hiddenFrame = Time::frameCount();
    gameObject()->SetActive(false);
}

void CollectibleProgressController::SetBarFill(float fill) {
    if (progressBarImg) progressBarImg->fillAmount = Mathf::Clamp01(fill);
}

bool CollectibleProgressController::PlayerMoving() {
    // The run controller may come into the scene after the items; until it is there nothing drains.
    if (!gc)
        if (GameObject* central = scene().FindWithTag(Tags::GAME_CONTROLLER))
            gc = central->GetComponent<PlayerMotion>();
    return gc && gc->IsPlayerMoving();
}
