/*
 * Runs a countdown that starts a strike at random intervals by setting an animator trigger. Each
 * strike first chooses between a random pattern and a targeted one, and the targeted one compares
 * the player's position with the octopus's own. The developer keys set the same triggers without
 * touching the countdown.
 */
#include "hazards/EyeOctopusAI.h"

#include <cmath>

#include "audio/AudioController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "hazards/HazardPlayer.h"

void EyeOctopusAI::Awake() {
    if (!a) a = gameObject()->GetComponent<Animator>();
}

void EyeOctopusAI::Start() { InitNextAttack(); }

void EyeOctopusAI::InitNextAttack() { nextAttackTime = Random::Range(minAttackTime, maxAttackTime); }

void EyeOctopusAI::Trigger(const char* name) {
    if (a) a->SetTrigger(name);
}

void EyeOctopusAI::Update() {
    if (HazardPlayer::DeveloperKeys()) {
        if (Input::GetKeyDown(KeyCode::A)) Trigger(ATTACK_BL);
        if (Input::GetKeyDown(KeyCode::S)) Trigger(ATTACK_BR);
        if (Input::GetKeyDown(KeyCode::D)) Trigger(ATTACK_TOP);
        if (Input::GetKeyDown(KeyCode::F)) Trigger(ATTACK_ALL);
    }
    UpdateAttack();
}

void EyeOctopusAI::UpdateAttack() {
    nextAttackTime -= Time::deltaTime();
    if (nextAttackTime > 0) return;
    InitNextAttack();
    Attack();
}

void EyeOctopusAI::Attack() {
    std::optional<Vector3> player = HazardPlayer::Position();
    if (player && std::fabs(transform().position().y - player->y) < HEARING_DISTANCE && AudioController::ac)
        AudioController::ac->PlayOctopusAttack();
    // Overall, all tentacles strike in 29.5 % of attacks (0.1 × 0.25 + 0.9 × 0.3) while a player
    // is present, and 63 % are aimed.
    if (Random::Value() < 0.1f)
        RandomAttack();
    else
        TargetedAttack();
}

void EyeOctopusAI::RandomAttack() {
    static const char* const patterns[] = {ATTACK_BL, ATTACK_BR, ATTACK_TOP, ATTACK_ALL};
    Trigger(patterns[Random::Range(0, 4)]);
}

void EyeOctopusAI::TargetedAttack() {
    if (Random::Value() < 0.3f)
        Trigger(ATTACK_ALL);
    else
        AttackInPlayerDirection();
}

void EyeOctopusAI::AttackInPlayerDirection() {
    // Without a player there is no direction to aim at; all tentacles strike.
    std::optional<Vector3> player = HazardPlayer::Position();
    // Height is tested first: a player up and to the left gets the top strike. One at exactly the
    // same height counts as below, and one at the same x as to the right.
    const Vector3 me = transform().position();
    if (!player)
        Trigger(ATTACK_ALL);
    else if (player->y > me.y)
        Trigger(ATTACK_TOP);
    else if (player->x < me.x)
        Trigger(ATTACK_BL);
    else
        Trigger(ATTACK_BR);
}
