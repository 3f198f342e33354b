#include "ui/HUDController.h"

#include "engine/GameObject.h"

HUDController* HUDController::hud = nullptr;

void HUDController::ResetGlobals() { hud = nullptr; }

HUDController::~HUDController() {
    if (hud == this) hud = nullptr;
}

void HUDController::Awake() {
    hud = this;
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
