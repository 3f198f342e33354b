#pragma once
// The in-run display: switches between the single-player panel (score, multiplier, coins, gems) and the
// challenge panel (distance to the friend's score). One per scene.
#include "engine/Component.h"
#include "engine/SingleInstance.h"

class GameObject;

class HUDController : public Component {
  public:
    static SingleInstance<HUDController> hud;

    GameObject* spHUD = nullptr;
    GameObject* challengeHUD = nullptr;

    ~HUDController() override;

    void Hide();
    void ShowSPHUD();
    void ShowChallengeHUD();

  protected:
    void Awake() override;
};
