#pragma once
// Pans the game camera sideways a little when the character nears a screen edge, and moves the background
// the other way by half as much (parallax). The camera never moves vertically: the track scrolls instead.
// Sits on the camera object; off until the first run starts.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SingleInstance.h"

class CameraFollowsPlayer : public Component {
  public:
    // The one camera follower: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<CameraFollowsPlayer> cfp;

    Transform* bg = nullptr;  // the background; set before the component wakes, or through SetBackground
    float bgMoveCoeff = 0.5f;
    bool isInGame = false;
    Vector3 newPos;    // camera position; y and z stay those at creation
    Vector3 newBGPos;  // background position; y and z stay those at creation
    float sw = 0;      // half the visible width in world units, taken on creation
    float noMoveArea = 0;
    float moveAreaCoeff = 0;

    ~CameraFollowsPlayer() override;

    // Sets `bg` and takes its present position as the background's rest, for a component already awake.
    void SetBackground(Transform* background);
    // Centres camera and background and switches the pan on; called at every run start.
    void StartNewGame();
    // The camera x for a character at world x `px`.
    float CameraXFor(float px) const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Place(float cameraX);
};
