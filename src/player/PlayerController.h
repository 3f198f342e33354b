#pragma once
// The press-and-hold player on the character: turns the primary pointer into the character's position, tells
// the run controller when the run moves (only while the finger that went down on the character stays down)
// and carries the character through new run, crash, death and continue. One per scene, made by the run
// controller from the "Player" template; it registers itself there.
#include "engine/Component.h"
#include "engine/Math.h"

class GameObject;
class PlayerColor;
class SpriteRenderer;

class PlayerController : public Component {
  public:
    // The area in which the pointer is followed, as fractions of the screen size at creation.
    static constexpr float FOLLOW_MIN_X = 0.04f, FOLLOW_MAX_X = 0.96f;
    static constexpr float FOLLOW_MIN_Y = 0.10f, FOLLOW_MAX_Y = 0.92f;
    static constexpr float RADIUS_FACTOR = 0.8f;

    // Set by the template.
    GameObject* deadImage = nullptr;                 // child picture shown only while dead
    GameObject* trail = nullptr;                     // carries the TrailController
    GameObject* aura = nullptr;                      // shown while the player is not moving
    SpriteRenderer* playerSpriteRenderer = nullptr;  // the character's picture; its bounds give the radius
    PlayerColor* playerColor = nullptr;
    Vector3 initialPosition{0, 3.8f, -1};  // where every new run places the character

    float playerRadius = 0.4f;  // world units; computed on creation
    Vector2 minPos, maxPos;     // the follow area in screen pixels, lower-left and upper-right
    bool IsMovingEnabled = false;

    bool isPlayerDeath() const { return isPlayerDeath_; }
    bool isMoving() const { return isMoving_; }

    // From the run controller.
    void NewGame();
    void EnableMoving() { IsMovingEnabled = true; }
    void DisableMoving() { IsMovingEnabled = false; }
    void OffLine();
    void CrashInMovingTile();
    void ContinueGame();

    // The steps of a frame and of the life cycle.
    void InitRadius();
    void MovePlayer();
    void UpdateAura();
    bool canMove() const;
    void Continue();
    void Pause();
    void Crash();
    void Die();
    void Resurrect();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool isPlayerDeath_ = false;
    bool isMoving_ = false;
};
