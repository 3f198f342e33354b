#pragma once
// The particle trail behind the character: its particles leave at the world's scrolling speed while the run
// moves, so they flow away with the track, and stand still while the player waits.
#include "engine/Component.h"

class Controller;
class ParticleSystem;

class TrailController : public Component {
  public:
    static constexpr const char* SORTING_LAYER = "player";
    static constexpr int SORTING_ORDER = 1;

    ParticleSystem* ps = nullptr;  // on the same object
    Controller* c = nullptr;       // found at creation on the object tagged "GameController"

    // Takes the character's current colour for particles emitted from now on.
    void UpdateColor();
    void RemoveAllParticles();

  protected:
    void Awake() override;
    void Update() override;
};
