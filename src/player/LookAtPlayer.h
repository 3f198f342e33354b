#pragma once
// Turns a head so that it faces the viewer with its up direction pointing at the player.
#include "engine/Component.h"
#include "engine/Math.h"

class LookAtPlayer : public Component {
  public:
    Transform* head = nullptr;
    float speed = 8;
    Vector3 up{0, 0, -1};  // the head's look: towards the viewer
    Quaternion rot;        // the rotation the head turns to

  protected:
    void Update() override;
};
