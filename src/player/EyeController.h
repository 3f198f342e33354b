#pragma once
// A flat eye in the world whose iris follows the player within an egg-shaped outline: a narrower, lower top
// half and a round bottom half.
#include "engine/Component.h"
#include "engine/Math.h"

class Camera;

class EyeController : public Component {
  public:
    Camera* cam = nullptr;  // the main camera when not set
    float speed = 8;
    bool isFlipped = false;     // mirrors the horizontal look, for an eye drawn mirrored
    Transform* iris = nullptr;  // a child of the eye
    Vector3 bottomRadius{0.1f, 0.1f, 1};
    Vector3 topRadius{0.087000005f, 0.080000006f, 1};
    float orgZ = 0;  // the iris's local z at creation

  protected:
    void Awake() override;
    void Update() override;
};
