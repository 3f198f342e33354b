/*
 * Both components set world rotation every frame: one from an accumulating angle, one from a
 * stored orientation.
 */
#include "hazards/Rotator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void Rotator::Awake() { transform().SetRotation(Quaternion::identity()); }

void Rotator::Update() {
    angles.z += Time::smoothDeltaTime() * extraFactor * rotationSpeed * (rotateLeft ? 1.0f : -1.0f);
    // Taking off one turn, 365 to 5, leaves the orientation unchanged.
    if (angles.z > 360) angles.z -= 360;
    if (angles.z < -360) angles.z += 360;
    transform().SetRotation(Quaternion::Euler(angles));
}

void FixedRotation::Start() { orgRot = transform().rotation(); }

void FixedRotation::LateUpdate() { transform().SetRotation(orgRot); }
