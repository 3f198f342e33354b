#pragma once
// Spins its object about z at a steady rate on the smoothed frame time (rotating obstacles), and
// FixedRotation keeps an object's world orientation while its parent moves or turns.
#include "engine/Component.h"
#include "engine/Math.h"

class Rotator : public Component {
  public:
    bool rotateLeft = true;
    float extraFactor = 1;
    float rotationSpeed = 35;  // degrees per second
    Vector3 angles{0, 0, 0};

  protected:
    void Awake() override;
    void Update() override;
};

class FixedRotation : public Component {
  public:
    Quaternion orgRot;

  protected:
    void Start() override;
    void LateUpdate() override;
};
