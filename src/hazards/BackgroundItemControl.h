#pragma once
// A background item that drifts slowly towards random points of an area a little wider than the screen and
// scrolls down with the world at its own rate while the run moves, reappearing at the top once it is more
// than 2 units below the world's zero line. Decoration only.
#include "engine/Component.h"
#include "engine/Math.h"

class BackgroundItemControl : public Component {
  public:
    Vector3 minp;  // lower-left corner of the drifting area, world units; taken from the camera on the first
                   // frame
    Vector3 maxp;  // upper-right corner
    float runFactor = 1;     // share of the world's scroll applied to this item
    float randSpeed = 0.5f;  // drifting speed in units per second, varied by up to ±0.05 on the first frame
    float offset = 0;        // scroll since the item last reappeared (negative)
    Vector3 nextPos;         // the drifting target; the world origin until the first change
    bool isNotInitialized = true;

  protected:
    void Update() override;

  private:
    void Initialize();
    void NewTarget();
    Vector3 Position() const;
    void SetPosition(Vector3 p);
};
