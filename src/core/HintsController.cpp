/*
 * Removes the hint overlay on the first update after the run has covered distance, then idles.
 */
#include "core/HintsController.h"

#include "core/Controller.h"
#include "engine/Scene.h"

void HintsController::Update() {
    if (!areHintsEnabled || !Controller::c || Controller::c->GetDistance() <= 0) return;
    if (hints) scene().Destroy(hints);
    hints = nullptr;
    areHintsEnabled = false;
}
