#pragma once
// An eyeball in the world that turns towards the player while the run moves and looks straight out while the
// player waits.
#include "engine/Component.h"
#include "engine/Math.h"

class Camera;

class Eye3DController : public Component {
  public:
    Camera* cam = nullptr;
    float speed = 1;
    Vector3 top{0, 0, 5};  // the look while the player waits

    // The direction the eyeball turns to look along for a player at `player`.
    Vector3 LookVector(Vector3 player, bool moving) const;

  protected:
    void Update() override;
};
