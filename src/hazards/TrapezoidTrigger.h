#pragma once
// A one-shot trigger area: a trapezoid opening along a target object's right axis. The first frame the
// player's centre lies inside it, it disarms and raises its event (a rocket launch, say). Enabling the
// object (a tile taken from the pool) arms it again.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class TrapezoidTrigger : public Component {
  public:
    Transform* targetTrans = nullptr;
    bool isNotTriggered = true;
    std::vector<std::function<void()>> triggerEvent;  // the listeners; may be empty
    float near = 1;
    float far = 5;
    float nearLenght = 1;
    float farLenght = 4;
    Vector3 pos;
    Quaternion rot;
    Vector3 p1, p2, p3, p4;

    void InitTriggerPoints();
    bool IsPointInTrigger(Vector3 p) const;
    void InvokeTrigger();
    void ReInitTriggerPoints(Vector3 newPos, Quaternion newRot);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
