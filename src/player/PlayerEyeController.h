#pragma once
// The character's own eye: the iris drifts to the top of the eye while the run moves and back to the centre
// while the player waits.
#include "engine/Component.h"
#include "engine/Math.h"

class Camera;

class PlayerEyeController : public Component {
  public:
    Camera* cam = nullptr;      // the main camera when not set
    Transform* iris = nullptr;  // a child of the eye
    float speed = 8;
    float radius = 0.12f;  // how far the iris moves from the centre, in the eye's units
    float orgZ = 0;        // the iris's local z at creation
    Vector3 top;           // (0, 0, z) and (0, 1, z), z the eye's own local z at creation
    Vector3 forward;

  protected:
    void Awake() override;
    void Update() override;
};
