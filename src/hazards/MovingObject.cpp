#include "hazards/MovingObject.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

void MovingObject::SetWayPoints(const std::vector<Vector3>& orgPath, bool closed, int np) {
    isClosed = closed;
    if (np < 0) np = nextPoint;
    const int n = static_cast<int>(orgPath.size());
    waypoints.assign(closed ? orgPath.size() + 1 : orgPath.size(), Vector3{});
    if (n == 0) {
        waypoints.clear();
        return;
    }
    np = ((np % n) + n) % n;
    for (int i = 0; i < n; ++i) {
        waypoints[static_cast<size_t>(i)] = orgPath[static_cast<size_t>(np)];
        np = (np + 1) % n;
    }
    if (closed) waypoints.back() = transform().localPosition;
}

void MovingObject::StartAnimDelayed(bool isPathSmooth, float time) {
    smooth_ = isPathSmooth;
    lapTime_ = time;
    if (!isActiveAndEnabled()) {
        startDropped_ = true;
        return;
    }
    waiting_ = true;
    StartCoroutine(DelayedStart());
}

Routine MovingObject::DelayedStart() {
    if (delayTime > 0) co_await WaitForSeconds(delayTime);
    waiting_ = false;
    RunAnim(smooth_, lapTime_);
}

void MovingObject::OnDisable() {
    // The scene ends the routine of a switched-off object; remember that the start never happened.
    if (waiting_) {
        waiting_ = false;
        startDropped_ = true;
    }
}

void MovingObject::OnEnable() {
    // A mover whose delayed start was dropped would otherwise stand still at its first corner for ever.
    if (startDropped_ && !s) {
        startDropped_ = false;
        StartAnimDelayed(smooth_, lapTime_);
    }
}

void MovingObject::RunAnim(bool isPathSmooth, float time) {
    if (s)
        s->Restart();
    else
        CreateSequence(isPathSmooth, time);
    if (s) s->Play();
}

void MovingObject::CreateSequence(bool isPathSmooth, float time) {
    // A lap of no time would loop for ever within one frame; such a mover stays where it is.
    if (!(time > 0) || waypoints.empty()) {
        Debug::LogError(gameObject()->name + ": a route without length or time does not move");
        return;
    }
    s = Tweens::LocalPath(transform(), waypoints, time,
                          isPathSmooth ? PathType::CatmullRom : PathType::Linear, 5);
    s->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetAutoKill(false);
}

void MovingObject::PositionToWaipoint() {
    Transform* path = transform().parent() ? transform().parent()->parent() : nullptr;
    if (!path || path->childCount() == 0) return;
    Transform* corners = path->GetChild(0);
    if (nextPoint < 0 || nextPoint >= corners->childCount()) return;
    transform().SetPosition(corners->GetChild(nextPoint)->position());
}
