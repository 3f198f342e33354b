#pragma once
// An octopus whose tentacles strike every few seconds in one of four patterns (bottom left, bottom right,
// top, all), mostly aimed towards the player. The strikes are animation clips; the tentacles carry the
// detectors.
#include <string>

#include "engine/Component.h"

class Animator;

class EyeOctopusAI : public Component {
  public:
    static constexpr const char* ATTACK_BL = "attack_bl";
    static constexpr const char* ATTACK_BR = "attack_br";
    static constexpr const char* ATTACK_TOP = "attack_top";
    static constexpr const char* ATTACK_ALL = "attack_all";
    static constexpr float HEARING_DISTANCE = 10;  // the attack sound plays only for a player this close in y

    float minAttackTime = 3;
    float maxAttackTime = 5;
    float nextAttackTime = 0;
    Animator* a = nullptr;

    void InitNextAttack();
    void UpdateAttack();
    void Attack();
    void RandomAttack();
    void TargetedAttack();
    void AttackInPlayerDirection();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Trigger(const char* name);
};
