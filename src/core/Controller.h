#pragma once
// The run controller: the scene-wide coordinator of a run. Owns the tile strip and the missions, scrolls the
// strip every running frame while the player holds the character, keeps the distance, the speed and the run
// state, starts and ends runs through the game modes, takes the detectors' crash reports, routes collected
// items and grants continues. One per scene, on the object tagged "GameController"; the power-up timers ask
// it whether the player moves.
#include <memory>
#include <string>

#include "collectibles/PlayerMotion.h"
#include "core/UpdateState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class AudioController;
class Cache;
class CharsConroller;
class ChallengeGameManager;
class CollectibleUIController;
class Game;
class GameManager;
class GameStats;
class GameTiles;
class MissionController;
class Nickname;
class PlayerController;
class SinglePlayerGameManager;
class SocialCache;

class Controller : public Component, public PlayerMotion {
  public:
    // The one run controller: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<Controller> c;

    static constexpr float CONTINUE_GAME_SHIELD_AND_WINGS_TIME = 3.0f;
    static constexpr int INITIAL_TILE_COUNT = 7;
    static constexpr float RECENTER_OFFSET = 50.0f;
    static constexpr float MAX_SPEED_FACTOR = 2.5f;
    // The developer keys' credits.
    static constexpr int DEV_GEMS = 15;
    static constexpr int DEV_COINS = 100;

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
    // The power-up timers; when the scene gives none, the panel of the scene (CollectibleUIController::c).
    CollectibleUIController* collectibleUIController = nullptr;
    bool isDemoMode = false;
    // The audio component; taken from this object on creation, or given by the scene builder afterwards.
    AudioController* ac = nullptr;
    float speedFactor = 1;
    GameObject* toBeCached = nullptr;  // the play-field root, shown while a run is set up
    Cache* cache = nullptr;
    std::unique_ptr<GameTiles> gameTiles;
    float speed = 2;  // world units per second at factor 1
    Vector3 cpos;     // where the controller last put the strip's container; never reset between runs
    float distance = 0;
    int currentGameTimesContinued = 0;
    bool mustSaveDC = false;
    // The daily challenge, created on creation for the whole scene.
    std::unique_ptr<CharsConroller> charsController;
    std::unique_ptr<MissionController> missionController;
    // The challenge record of the run in progress; a new one is opened at every run start. The same
    // record as the challenge-sharing component's, when the scene has one.
    std::shared_ptr<SocialCache> socialCache;
    // The player's display name; created on creation.
    std::unique_ptr<Nickname> nickname;
    // The developer keys (see PollDeveloperKeys); a build for players switches them off.
    bool developerKeys = true;

    // Run set-up.
    void InitFirstGame();
    void StartNewGame(std::shared_ptr<Game> game);
    void DestroyGame();
    void PlayNewSPGame();
    void StartChallengeGame(std::shared_ptr<const SocialCache> sc);
    void AddPlayer();
    // Opens the record of a new run at that level (through the challenge-sharing component when there is
    // one, which fills in the player's id and name).
    void NewRunRecord(int level);

    // Reports from the detectors; they act only while the run is going, so a second report of the same crash
    // is ignored.
    void PlayerOffLine();
    void PlayerCrashedInMovingTile();
    // Any collected item but a daily letter; an unknown tag does nothing.
    void GenericItemCollected(const std::string& tag);
    // A daily letter was collected (whatever it shows, it counts as the next letter); the daily challenge
    // is saved 0.1 s after the player next stands still or dies.
    void DCCharCollected(char c);
    // Today's word is complete: the completion sound and the reward of the streak day.
    void DailyChallengeCompleted();

    // Continues: the continue dialog pays, then calls Reborn, which resumes the crashed run where it stopped
    // with 3 s of shield and wings.
    void Reborn();
    // 1 gem for the first continue of a run, then 2, 4, 8 ...
    int GetGemsForContinue() const;
    // The rewarded video pays the first continue of a run only.
    bool CanContinueWithRewardedVideo() const { return currentGameTimesContinued == 0; }

    // What the missions report (see MissionController's hooks).
    void MissionCompleted(int num);
    void MissionSkipped(int num);
    void MissionSetCompleted();

    // Queries.
    float GetDistance() const { return distance; }
    bool IsGameStarted() const { return distance > 0; }
    float GetCurrentSpeed() const { return speed * speedFactor; }
    float GetSpeedFactor() const { return speedFactor; }
    Cache* GetCache() const { return cache; }
    CharsConroller* GetCharsController() const { return charsController.get(); }
    AudioController* GetAudioController() const;
    CollectibleUIController* PowerUps() const;
    bool IsPlayerMoving() const override { return IsMoving; }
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
    // min(2.5, distance / 200 + 1.4), times the haste and the snail factors while they run.
    void UpdateSpeedFactor();
    void Recenter(float offset);
    // R restarts the run, G credits 15 gems, C 100 coins, L moves to the next level (after 25 back to 6)
    // and starts a run there, T prints the tracking counters, B opens the leaderboard, H the challenge
    // dialog once a run has finished. Keys only: the screens they open have their own buttons.
    void PollDeveloperKeys();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    // Game-over sound, wallet saved, state PlayerIsDead.
    void KillPlayer();
    void ResetPowerUps();
    void CreateMissionController();
    void ActivateMode(GameManager* on, GameManager* off);
    // The letters of today's word, one "CHAR" and one "PROG_CHAR" object each, parked outside the play area.
    void ParkDailyLetters();
    // Starts the daily-challenge save unless one is already waiting.
    void SaveDailyChallengeSoon();
    Routine SaveDailyChallenge();
    // A letter collected since the last save is stored when the scene ends (the game quits mid-run).
    void SavePendingDailyChallenge();
    bool dailySaveWaiting_ = false;
    bool dailyRewardUnsaved_ = false;

    ObjectRef player_;
};
