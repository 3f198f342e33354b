/*
 * Launches a rocket by playing a tween sequence on its picture, built on the first launch and
 * restarted on later ones.
 */
#include "hazards/Kamikaze.h"

#include "audio/AudioController.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

void Kamikaze::OnEnable() {
    if (!graphic) return;
    graphic->localPosition = {0, 0, 0};
    graphic->localRotation = Quaternion::identity();
}

void Kamikaze::Trigger() {
    if (AudioController::ac) AudioController::ac->PlayRocketLaunched();
    if (!graphic) return;
    if (s)
        s->Restart();
    else
        CreateSequence();
    s->Play();
}

void Kamikaze::CreateSequence() {
    const Vector3 start = graphic->localPosition;
    s = Tweens::CreateSequence(*gameObject());
    s->Insert(0, Tweens::LocalRotateBy(*graphic, 8, 0.2f));
    s->Insert(0, Tweens::LocalMoveY(*graphic, start.y - 0.25f, 0.3f));
    s->Insert(0.35f, Tweens::LocalRotateBy(*graphic, -4, 0.1f));
    s->Insert(0.35f, Tweens::LocalMoveY(*graphic, start.y - 0.2f, 0.07f));
    // At speed 7 the flight takes 14 / 7 = 2 seconds. The speed is read only when the sequence is
    // built.
    s->Append(Tweens::LocalMoveX(*graphic, start.x + 13, 14 / speed));
    // Without auto-kill the finished sequence stays usable for Restart.
    s->SetEase(Ease::Flash).SetAutoKill(false);
}
