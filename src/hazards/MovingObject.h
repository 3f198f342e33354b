#pragma once
// A mover on a monster path (a monster, an obstacle or a clue dot): its own rotated copy of the path's
// route, and the endless tween that runs it lap after lap, started after an optional delay.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

class MovingObject : public Component {
  public:
    std::vector<Vector3> waypoints;  // this mover's route in the path's local space
    bool isClosed = false;
    int nextPoint = 0;  // index of the corner at which its route begins
    TweenPtr s;         // the running movement, created once and reused
    float delayTime = 0;

    // Copies `orgPath` starting at corner `np` (the mover's own `nextPoint` when np < 0); a closed route
    // ends back at the mover's current local position.
    void SetWayPoints(const std::vector<Vector3>& orgPath, bool closed, int np);
    // Starts the movement after `delayTime`; a lap takes `time` seconds.
    void StartAnimDelayed(bool isPathSmooth, float time);
    void StartAnim(float time, bool isPathSmooth) { StartAnimDelayed(isPathSmooth, time); }
    void RunAnim(bool isPathSmooth, float time);
    void CreateSequence(bool isPathSmooth, float time);
    // Authoring: puts the mover onto corner `nextPoint` of its path object.
    void PositionToWaipoint();

    bool IsWaiting() const { return waiting_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine DelayedStart();

    bool waiting_ = false;       // a delayed start is pending
    bool startDropped_ = false;  // switched off while waiting: the start is taken up again when switched on
    bool smooth_ = false;
    float lapTime_ = 0;
};
