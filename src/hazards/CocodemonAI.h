#pragma once
// The Cocodemon's brain: after a random pause it either jumps to another relocation point or fires a volley;
// a volley is followed by at least 2.2 s of rest, a jump always by a volley. Runs on the game clock, so it
// keeps acting while the player waits with the finger lifted.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class Cocodemon;

class CocodemonAI : public Component {
  public:
    static constexpr float MIN_TIME = 0.2f;
    static constexpr float MAX_TIME = 1.0f;
    static constexpr float FIRE_REST = 2.2f;
    static constexpr float MOVE_TIME = 0.5f;

    Cocodemon* cd = nullptr;
    float timeLeft = 0;
    std::vector<Transform*> tpoints;  // the relocation points: siblings of the monster
    std::vector<Vector3> points;      // their local positions, taken at creation
    int cp = 0;
    std::vector<TweenPtr> moves;
    bool wasLastAMove = false;

    void Fire();
    void MoveToNextPoint();
    int GetRandomMP() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void InitMove(int cm);
};
