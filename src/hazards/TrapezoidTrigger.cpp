#include "hazards/TrapezoidTrigger.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "hazards/HazardPlayer.h"
#include "hazards/NMath.h"

void TrapezoidTrigger::InitTriggerPoints() {
    const Vector3 r = rot * Vector3{1, 0, 0}, u = rot * Vector3{0, 1, 0};
    p1 = pos + r * near + u * (nearLenght / 2);
    p2 = pos + r * near - u * (nearLenght / 2);
    p3 = pos + r * far - u * (farLenght / 2);
    p4 = pos + r * far + u * (farLenght / 2);
}

void TrapezoidTrigger::ReInitTriggerPoints(Vector3 newPos, Quaternion newRot) {
    pos = newPos;
    rot = newRot;
    InitTriggerPoints();
}

bool TrapezoidTrigger::IsPointInTrigger(Vector3 p) const {
    const float xs[] = {p1.x, p2.x, p3.x, p4.x}, ys[] = {p1.y, p2.y, p3.y, p4.y};
    if (p.x < *std::min_element(xs, xs + 4) || p.x > *std::max_element(xs, xs + 4)) return false;
    if (p.y < *std::min_element(ys, ys + 4) || p.y > *std::max_element(ys, ys + 4)) return false;
    return NMath::IsPointInTriangle(p1, p2, p3, p) || NMath::IsPointInTriangle(p1, p3, p4, p);
}

void TrapezoidTrigger::InvokeTrigger() {
    isNotTriggered = false;
    // By index, without a copy (no allocation in a frame): a listener may add to the list.
    for (size_t i = 0; i < triggerEvent.size(); ++i)
        if (std::function<void()> listener = triggerEvent[i]) listener();
}

void TrapezoidTrigger::Awake() {
    // Corners from the start: a tile that has not moved yet would otherwise test an area of no size.
    if (targetTrans) ReInitTriggerPoints(targetTrans->position(), targetTrans->rotation());
}

void TrapezoidTrigger::OnEnable() {
    isNotTriggered = true;
    if (targetTrans) pos = targetTrans->position();
}

void TrapezoidTrigger::Update() {
    if (!isNotTriggered || !targetTrans) return;
    const Vector3 p = targetTrans->position();
    const Quaternion q = targetTrans->rotation();
    if (!(p == pos) || !(q == rot)) ReInitTriggerPoints(p, q);
    std::optional<Vector3> player = HazardPlayer::Position();
    if (player && IsPointInTrigger(*player)) InvokeTrigger();
}
