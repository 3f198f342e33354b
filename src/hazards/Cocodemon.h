#pragma once
// A monster that spits a volley of three projectiles along its local x axis; its brain (CocodemonAI) says
// when. The projectiles carry the detectors; the sound of the volley fades with the distance to the player.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/TweenSequence.h"

class Animator;

class Cocodemon : public Component {
  public:
    static constexpr const char* ATTACK = "attack";

    std::vector<Transform*> shots;  // the three projectiles, children of the monster
    Vector3 shotsOrigin{0.6100006f, -0.25f, 0};
    Vector3 endShotPos{-15, -0.25f, 0};
    std::shared_ptr<TweenSequence> s;
    Animator* a = nullptr;

    void Fire();
    // −1 (silent) without a player or when the player is 9 or more units away in y; else 1 − d / 12.
    float FireAudioVolume() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ResetShots();
    void CreateFireSequense();
    Routine PlayFireAudio(float volume);
};
