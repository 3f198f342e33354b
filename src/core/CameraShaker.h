#pragma once
// Shakes the camera for a fifth of a second when the player dies, then puts it back exactly where it was.
// Sits on the camera object.
#include "engine/Component.h"
#include "engine/Math.h"

class CameraShaker : public Component {
  public:
    static constexpr float LENGTH = 0.2f;
    static constexpr float PERIOD_X = 0.07f;
    static constexpr float PERIOD_Y = 0.08f;
    static constexpr float AMPLITUDE = 0.1f;

    // A shake started while one runs restarts it from the first one's rest position, so the camera never
    // settles on a displaced spot.
    void ShakeTheCamera();
    bool IsShaking() const;

  private:
    Routine Shake(Vector3 rest);

    RoutineId running_ = 0;
    Vector3 rest_;
};
