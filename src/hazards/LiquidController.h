#pragma once
// Scrolls its renderer's picture downwards at a fraction of the run's speed, through the material's
// vertical texture offset "_OffsY": a flowing liquid. It stands still while the run does.
#include "engine/Component.h"

class Material;

class LiquidController : public Component {
  public:
    static constexpr const char* OFFSET_PROPERTY = "_OffsY";

    Material* m = nullptr;  // the renderer's own material, taken on creation
    float speedFactor = 0.1f;
    float offs = 0;  // current offset, in [0, 1)

  protected:
    void Awake() override;
    void Update() override;
};
