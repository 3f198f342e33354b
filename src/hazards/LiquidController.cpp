/*
 * Advances a texture offset each frame by the run's current speed.
 */
#include "hazards/LiquidController.h"

#include <cmath>

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

void LiquidController::Awake() {
    if (auto* renderer = gameObject()->GetComponent<Renderer>()) m = &renderer->material();
}

void LiquidController::Update() {
    const Controller* run = Controller::c;
    const float v = run && run->IsMoving ? run->speed * run->speedFactor : 0.0f;
    offs += Time::deltaTime() * v * speedFactor;
    // Keeps the fraction only, so 1.3 becomes 0.3 and -0.2 becomes 0.8, and the offset does not
    // lose precision by growing.
    offs -= std::floor(offs);
    // Rounding can land a value just below 1 on 1 itself.
    if (offs >= 1.0f) offs = 0.0f;
    if (m) m->SetFloat(OFFSET_PROPERTY, offs);
}
