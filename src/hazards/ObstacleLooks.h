#pragma once
// Small components that make obstacles and trigger areas look right: a translucent red trigger sensor,
// black moving obstacles, light blue colour obstacles.
#include "engine/Component.h"
#include "engine/Math.h"

// Tints its mesh renderer's material translucent red (a red channel of 255 on the 0–1 scale: the drawing
// clamps it to full red).
class TriggerSensorColor : public Component {
  public:
    static constexpr Color COLOR{255, 0, 0, 0.3f};

  protected:
    void Start() override;
};

class MovingObstacleColor : public Component {
  public:
    static constexpr Color color{0, 0, 0, 1};

  protected:
    void Start() override;
};

class ColorChanger : public Component {
  public:
    static constexpr Color lightBlue{0.47843137f, 0.9607843f, 0.9607843f, 1};

  protected:
    void Awake() override;
};
