/*
 * Builds an endless back-and-forth tween around the local position found at the first start, and
 * restarts that same tween on later starts.
 */
#include "hazards/ClawFinger.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"

void ClawFinger::Start() {
    if (s)
        s->Restart();
    else
        CreateSequence();
    s->Play();
}

void ClawFinger::CreateSequence() {
    const Vector3 p = transform().localPosition;
    s = Tweens::CreateSequence(*gameObject());
    s->Append(Tweens::LocalMove(transform(), {p.x + REACH, p.y, p.z}, HALF_SWING));
    s->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
}
