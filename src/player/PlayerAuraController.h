#pragma once
// The pulsing ring around the waiting character: once a second it grows from the character's size to twice
// that while fading out, then starts again. The player switches it on while it does not move.
#include "engine/Component.h"
#include "engine/Math.h"

class SpriteRenderer;

class PlayerAuraController : public Component {
  public:
    Color c;             // the ring's colour: the character's, opaque
    float maxScale = 2;  // scale at the end of a pulse
    float cscale = 1;    // current scale
    float ctime = 0;     // phase of the pulse, 0 to 1
    float lt = 1;        // pulses per second

    // Takes the character's current colour.
    void UpdateColor();

  protected:
    void Awake() override;
    void Update() override;

  private:
    SpriteRenderer* ring_ = nullptr;
};
