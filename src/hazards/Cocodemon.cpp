/*
 * Fires a volley by putting the projectiles back at their origin, triggering the attack animation
 * and running a tween sequence alongside a coroutine for the sounds. The sequence is built for the
 * first volley and restarted for later ones.
 */
#include "hazards/Cocodemon.h"

#include <cmath>

#include "audio/AudioController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Tweens.h"
#include "hazards/HazardPlayer.h"

void Cocodemon::Awake() {
    if (!a) a = gameObject()->GetComponent<Animator>();
}

void Cocodemon::Update() {
    if (HazardPlayer::DeveloperKeys() && Input::GetKeyDown(KeyCode::F) && a) a->SetTrigger(ATTACK);
}

void Cocodemon::Fire() {
    ResetShots();
    if (a) a->SetTrigger(ATTACK);
    if (s)
        s->Restart();
    else
        CreateFireSequense();
    StartCoroutine(PlayFireAudio(FireAudioVolume()));
    s->Play();
}

void Cocodemon::ResetShots() {
    for (Transform* shot : shots) shot->localPosition = shotsOrigin;
}

void Cocodemon::CreateFireSequense() {
    s = Tweens::CreateSequence(*gameObject());
    const float starts[] = {0.15f, 0.35f, 0.55f};
    // The third shot starts at 0.55 s and flies for 1.5 s, so the volley lasts 2.05 s, less than
    // the 2.2 s CocodemonAI adds after firing.
    for (size_t i = 0; i < shots.size() && i < 3; ++i)
        s->Insert(starts[i], Tweens::LocalMove(*shots[i], endShotPos, 1.5f));
    s->SetEase(Ease::Linear).SetAutoKill(false);
}

float Cocodemon::FireAudioVolume() const {
    std::optional<Vector3> player = HazardPlayer::Position();
    if (!player) return -1;
    const float d = std::fabs(transform().position().y - player->y);
    // At a distance of 6 the volume is 0.5; just below 9 it is about 0.25, then it cuts to
    // silence.
    return d < 9 ? 1 - d / 12 : -1;
}

Routine Cocodemon::PlayFireAudio(float volume) {
    if (volume <= 0) co_return;
    // The waits add up to 0.13, 0.30 and 0.47 s, slightly ahead of the shots' starts.
    const float waits[] = {0.13f, 0.17f, 0.17f};
    for (float wait : waits) {
        co_await WaitForSeconds(wait);
        if (AudioController::ac) AudioController::ac->PlayFireballFired(volume);
    }
}
