#pragma once
// A rocket parked at the side of a tile that a trigger area launches across it: a short wobble, then a
// flight along its local x axis. Only the picture (`graphic`) moves; enabling the tile parks it again.
#include <memory>

#include "engine/Component.h"
#include "engine/TweenSequence.h"

class Kamikaze : public Component {
  public:
    Transform* graphic = nullptr;
    float speed = 7;
    std::shared_ptr<TweenSequence> s;

    // Launches; a launch while the rocket flies starts it again from its parked place.
    void Trigger();

  protected:
    void OnEnable() override;

  private:
    void CreateSequence();
};
