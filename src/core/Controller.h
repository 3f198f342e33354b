#pragma once
// The run controller: the scene-wide coordinator of a run. Owns the tile strip, scrolls it every running
// frame while the player holds the character, keeps the distance, the speed and the run state, and starts
// and ends runs through the game modes. One per scene, on the object tagged "GameController".
#include <memory>

#include "core/UpdateState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class Cache;
class ChallengeGameManager;
class Game;
class GameManager;
class GameStats;
class GameTiles;
class PlayerController;
class SinglePlayerGameManager;
class SocialCache;

class Controller : public Component {
  public:
    // The controller created last that still exists; nullptr before that and after its destruction.
    static Controller* c;

    static constexpr float CONTINUE_GAME_SHIELD_AND_WINGS_TIME = 3.0f;
    static constexpr int INITIAL_TILE_COUNT = 7;
    static constexpr float RECENTER_OFFSET = 50.0f;

    Controller();
    ~Controller() override;

    bool IsMoving = false;         // written by the player while it holds the character
    bool IsDialogVisible = false;  // written by the dialogs
    GameManager* gm = nullptr;     // the active mode: spgm or cgm
    SinglePlayerGameManager* spgm = nullptr;
    ChallengeGameManager* cgm = nullptr;
    bool isFirstGameStarted = false;
    PlayerController* playerController = nullptr;  // registered by the player itself when it is created
    UpdateState currentState = UpdateState::InMainMenu;
    bool isDemoMode = false;
    float speedFactor = 1;
    GameObject* toBeCached = nullptr;  // the play-field root, shown while a run is set up
    Cache* cache = nullptr;
    std::unique_ptr<GameTiles> gameTiles;
    float speed = 2;  // world units per second at factor 1
    Vector3 cpos;     // where the controller last put the strip's container; never reset between runs
    float distance = 0;
    int currentGameTimesContinued = 0;
    bool mustSaveDC = false;
    // The challenge record of the run in progress; a new one is opened at every run start.
    std::unique_ptr<SocialCache> socialCache;

    // Run set-up.
    void InitFirstGame();
    void StartNewGame(std::shared_ptr<Game> game);
    void DestroyGame();
    void PlayNewSPGame();
    void StartChallengeGame(std::shared_ptr<const SocialCache> sc);
    void AddPlayer();
    // Opens the record of a new run at that level.
    void NewRunRecord(int level);

    // Reports from the detectors; they act only while the run is going, so a second report of the same crash
    // is ignored.
    void PlayerOffLine();
    void PlayerCrashedInMovingTile();

    // Queries.
    float GetDistance() const { return distance; }
    bool IsGameStarted() const { return distance > 0; }
    float GetCurrentSpeed() const { return speed * speedFactor; }
    float GetSpeedFactor() const { return speedFactor; }
    Cache* GetCache() const { return cache; }
    // The player profile, made on first use. Looked up on every call rather than kept, since the profile
    // can be replaced (a reset of the stored settings, a test).
    GameStats& GetGameStats() const;
    // The profile's internal level: the level of new single-player runs.
    int ProfileLevel() const;
    // The player object, or nullptr before AddPlayer.
    GameObject* player() const { return player_.get(); }
    Transform* PlayerTransform() const;

    // The running update's steps, in the order a frame runs them.
    void MoveForward();
    void UpdateSpeedFactor();
    void Recenter(float offset);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void KillPlayer();
    void ActivateMode(GameManager* on, GameManager* off);

    ObjectRef player_;
};
