#pragma once
// A claw finger that rocks to and fro by a tenth of a unit for ever, from its first start.
#include "engine/Component.h"
#include "engine/TweenSequence.h"

class ClawFinger : public Component {
  public:
    static constexpr float REACH = 0.1f;
    static constexpr float HALF_SWING = 0.8f;  // seconds from one end to the other
    std::shared_ptr<TweenSequence> s;

  protected:
    void Start() override;

  private:
    void CreateSequence();
};
