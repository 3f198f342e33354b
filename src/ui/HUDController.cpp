/*
 * Keeps at most one of the two panels on: each show method switches the other off first. Awake
 * registers the instance and hides both, and missing panels are skipped.
 */
#include "ui/HUDController.h"

#include "engine/GameObject.h"

SingleInstance<HUDController> HUDController::hud{"HUD"};

HUDController::~HUDController() { hud.Clear(this); }

void HUDController::Awake() {
    hud.Set(this);
    Hide();
}

void HUDController::Hide() {
    if (spHUD) spHUD->SetActive(false);
    if (challengeHUD) challengeHUD->SetActive(false);
}

void HUDController::ShowSPHUD() {
    if (challengeHUD) challengeHUD->SetActive(false);
    if (spHUD) spHUD->SetActive(true);
}

void HUDController::ShowChallengeHUD() {
    if (spHUD) spHUD->SetActive(false);
    if (challengeHUD) challengeHUD->SetActive(true);
}
