/*
 * Drives a run frame by frame and moves it between the menu, running and dead states. The game
 * manager in `gm` stands for the current mode; its start comes back here through NewRunRecord and
 * StartNewGame, which lays the first tiles and sets the state to running. From then on Update
 * scrolls the track and renews its tiles until KillPlayer stops it; Reborn resumes the same run,
 * and DestroyGame removes the tiles. Pickups arrive by tag in GenericItemCollected, which passes
 * them on to the mode, the tracking, the sounds and the power-up panel.
 */
#include "core/Controller.h"

#include <algorithm>
#include <cmath>

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/PowerUps.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Cache.h"
#include "core/ChallengeGameManager.h"
#include "core/IngameStats.h"
#include "core/SavePoints.h"
#include "core/SinglePlayerGameManager.h"
#include "core/Tags.h"
#include "daily/CharsConroller.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "player/PlayerController.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/TrackingEngine.h"
#include "social/Leaderboard.h"
#include "social/Nickname.h"
#include "social/SocialCache.h"
#include "social/SocialGaming.h"
#include "storage/GameStats.h"
#include "track/Game.h"
#include "track/GameTiles.h"
#include "ui/UIController.h"

SingleInstance<Controller> Controller::c{"run controller"};

// Defined here, where the types held by unique_ptr are complete, as destroying them requires.
Controller::Controller() = default;
Controller::~Controller() = default;

void Controller::Awake() {
    c.Set(this);
    charsController = std::make_unique<CharsConroller>();
    nickname = std::make_unique<Nickname>();
    Time::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
    currentState = UpdateState::InMainMenu;
    ResetPowerUps();
    if (!ac) ac = gameObject()->GetComponent<AudioController>();
    cache = gameObject()->GetComponent<Cache>();
    GetGameStats();
    gameTiles = std::make_unique<GameTiles>(scene(), INITIAL_TILE_COUNT);
    TalvikAnalytics::LogEvent("Game", "StartedMainMenu", GetGameStats().Level);
    ParkDailyLetters();
    // Has to come before the streak test, which uses missionController without a null check.
    CreateMissionController();
    if (charsController->challengeDay == 0) {
        // No streak: the tracking engine's count of challenges in a row starts again.
        TrackingEngine::te().DailyChallengeCompleted(0);
        // Runs the missions once with the count just reset, without waiting for the first frame.
        missionController->Update();
    }
    Leaderboard::Login();
}

void Controller::OnDestroy() {
    // Done while Controller::c still points to this object.
    SavePendingDailyChallenge();
    c.Clear(this);
}

void Controller::CreateMissionController() {
    // The callbacks capture `this`, so the mission controller must not outlive this object, which
    // owns it.
    missionController = std::make_unique<MissionController>();
    missionController->missionCompleted = [this](int num) { MissionCompleted(num); };
    missionController->missionSetCompleted = [this] { MissionSetCompleted(); };
    missionController->missionSkipped = [this](int num) { MissionSkipped(num); };
}

// In a running frame the track moves first, so tiles are dropped and added for its new position,
// and recentring comes last. The missions are updated in every state, the menu included.
void Controller::Update() {
    if (currentState == UpdateState::GameIsRunning) {
        MoveForward();
        gameTiles->RemoveOldTiles();
        gameTiles->AddNewTile();
        Recenter(RECENTER_OFFSET);
    }
    if (missionController) missionController->Update();
    if (developerKeys) PollDeveloperKeys();
}

void Controller::MoveForward() {
    if (!IsMoving) {
        if (mustSaveDC) SaveDailyChallengeSoon();
        return;
    }
    // The score gets the distance from before this frame's step, so it trails the track by one
    // step.
    if (gm) gm->UpdateScore(distance);
    UpdateSpeedFactor();
    const float step = speed * speedFactor * Time::smoothDeltaTime();
    // `distance` keeps growing through the whole run, while cpos.y falls by the same step and is
    // lifted again by Recenter. Speed and score therefore depend on `distance`, not on the
    // position.
    distance += step;
    cpos.y -= step;
    gameTiles->SetPosition(cpos);
}

// Starts afresh from the distance on each call, so the power-up factors do not pile up from frame
// to frame. Before the cap, distance 0 gives 1.4 and distance 120 gives 0.6 + 1.4 = 2.0; a snail
// at its full effect of 0.5 halves that to 1.0. With haste and snail both active, their factors
// multiply.
void Controller::UpdateSpeedFactor() {
    speedFactor = std::min(MAX_SPEED_FACTOR, distance / 200.0f + 1.4f);
    const CollectibleUIController* ui = PowerUps();
    if (!ui) return;
    if (ui->haste && ui->haste->ItemActive()) speedFactor *= ui->haste->GetSpeedFactor();
    if (ui->snail && ui->snail->ItemActive()) speedFactor *= ui->snail->GetSpeedFactor();
}

void Controller::Recenter(float offset) {
    if (gameTiles->position().y < -offset) {
        cpos.y += offset;
        gameTiles->SetPosition(cpos);
        gameTiles->ShiftTileProps(-offset);
    }
}

void Controller::StartNewGame(std::shared_ptr<Game> game) {
    if (toBeCached) toBeCached->SetActive(true);
    // Covers both modes, not only the active one, so that no dialog still pending from the
    // previous run opens in this one. The casts give the two pointers the common type that the
    // braced list needs.
    for (GameManager* mode : {static_cast<GameManager*>(spgm), static_cast<GameManager*>(cgm)})
        if (mode) mode->CancelPendingDialog();
    // Has to come before the move below, which leaves `game` empty.
    IngameStats::GetIGS().NewGame(game);
    distance = 0;
    ResetPowerUps();
    // The game and the zero distance are in place before the first tiles are added.
    gameTiles->game = std::move(game);
    gameTiles->distance = 0;
    for (int i = 0; i < gameTiles->initialCount; ++i) gameTiles->AddNewTile();
    currentState = UpdateState::GameIsRunning;
    currentGameTimesContinued = 0;
    UpdateSpeedFactor();
    mustSaveDC = false;
    if (playerController) {
        playerController->NewGame();
        playerController->EnableMoving();
    }
}

void Controller::DestroyGame() {
    if (toBeCached) toBeCached->SetActive(false);
    currentState = UpdateState::InMainMenu;
    if (gameTiles) gameTiles->DestroyTiles();
}

// Takes effect once. A challenge waiting to be played goes before the single-player game;
// isFirstGameStarted is already set by then, so StartChallengeGame does not add the player a
// second time.
void Controller::InitFirstGame() {
    if (isFirstGameStarted) return;
    isFirstGameStarted = true;
    AddPlayer();
    SocialGaming* social = SocialGaming::sg;
    if (social && social->CanStartFirstChallengeGame()) {
        StartChallengeGame(social->receivedChallenge());
        if (cgm) cgm->ShowNewChallengeInfoDialog();
        return;
    }
    ActivateMode(spgm, cgm);
    if (gm) gm->StartNewGame();
}

void Controller::AddPlayer() {
    if (player_ || playerController) {
        Debug::Log("PLAYER ALREADY ADDED ####################");
        return;
    }
    GameObject* p = scene().Instantiate(Tags::PLAYER);
    if (!p) return;
    p->transform.SetPosition({0, 0, 0});
    p->transform.SetRotation(Quaternion::identity());
    // Held as a reference that PlayerTransform resolves on each call, passing on nullptr when
    // there is no object; its callers have to test for that.
    player_ = p->Ref();
}

// Counts only in a running game. KillPlayer changes the state, so a second death reported in the
// same frame, from here or from a moving tile, is ignored.
void Controller::PlayerOffLine() {
    if (currentState != UpdateState::GameIsRunning) return;
    KillPlayer();
    if (playerController) playerController->OffLine();
}

void Controller::PlayerCrashedInMovingTile() {
    if (currentState != UpdateState::GameIsRunning) return;
    KillPlayer();
    if (playerController) playerController->CrashInMovingTile();
}

void Controller::KillPlayer() {
    if (AudioController* audio = GetAudioController()) audio->PlayGameOver();
    // The wallet of the run so far reaches the disk now, not only at a clean exit.
    SavePoints::Flush("crash");
    currentState = UpdateState::PlayerIsDead;
    // MoveForward, which otherwise starts this save when the track stands still, no longer runs
    // once the state is PlayerIsDead.
    if (mustSaveDC) SaveDailyChallengeSoon();
}

void Controller::Reborn() {
    if (AudioController* audio = GetAudioController()) audio->PlayContinueGame();
    currentGameTimesContinued += 1;
    // Comes before the shield and wings are granted; in the other order the reset would act on
    // them too.
    ResetPowerUps();
    if (CollectibleUIController* ui = PowerUps()) {
        ui->ActivateShield(CONTINUE_GAME_SHIELD_AND_WINGS_TIME);
        ui->ActivateWings(CONTINUE_GAME_SHIELD_AND_WINGS_TIME);
    }
    if (playerController) playerController->ContinueGame();
    currentState = UpdateState::GameIsRunning;
}

// The price doubles with each continue of the run: 1, 2, then 4 gems after 0, 1 and 2 continues.
// StartNewGame sets the count back to 0.
int Controller::GetGemsForContinue() const {
    return static_cast<int>(std::lround(std::pow(2.0, currentGameTimesContinued)));
}

// Tries gem, then coins, then the power-up table; any other tag has no effect. `::PowerUps` needs
// its leading colons because the method PowerUps hides the class of that name inside Controller.
void Controller::GenericItemCollected(const std::string& tag) {
    AudioController* audio = GetAudioController();
    CollectibleUIController* ui = PowerUps();
    TrackingEngine& te = TrackingEngine::te();
    if (tag == Tags::GEM) {
        if (gm) gm->GemPickedUp();
    } else if (tag == Tags::GOLD_COIN || tag == Tags::SILVER_COIN || tag == Tags::BRONZE_COIN) {
        if (gm) gm->CoinPickedUp(tag);
    } else if (const PowerUp* powerUp = ::PowerUps::WithTag(tag)) {
        te.PowerUpCollected(powerUp->kind);
        if (audio) powerUp->playCollected(*audio);
        if (ui) ui->Activate(powerUp->kind, -1);
    }
}

void Controller::MissionCompleted(int num) {
    (void)num;
    // LATER(ui): the mission-completed item is queued in the progress drop-down here.
}

void Controller::MissionSkipped(int num) {
    // LATER(ui): the same drop-down item as a completion is queued here.
    const std::string set = std::to_string(missionController ? missionController->GetCurrentMissionSet() : 0);
    const std::string mission = std::to_string(num);
    TalvikAnalytics::LogEvent("Mission_" + set + "_m_" + mission + "_skipped", "MissionSkipped",
                              "Mission_set_" + set + "_m_" + mission);
}

void Controller::MissionSetCompleted() {
    CurrencyController::cc().CreditGems(MissionController::GEMS_ON_SET_COMPLETE);
    // LATER(ui): the mission-set-completed item is queued in the progress drop-down here.
    const int set = missionController ? missionController->GetCurrentMissionSet() : 0;
    TalvikAnalytics::LogEvent("MissionSetCompleted_" + std::to_string(set), "SetCompleted", set);
}

// Falls back to a lookup on the same object, so it also works before Awake has filled `ac`; the
// result can be null.
AudioController* Controller::GetAudioController() const {
    if (ac) return ac;
    if (AudioController* own = gameObject()->GetComponent<AudioController>()) return own;
    return nullptr;
}

// The controller's own field goes before the shared instance. With neither set the result is null,
// which the callers here test for.
CollectibleUIController* Controller::PowerUps() const {
    return collectibleUIController ? collectibleUIController : CollectibleUIController::c;
}

void Controller::ResetPowerUps() {
    if (CollectibleUIController* ui = PowerUps()) ui->NewGame();
}

GameStats& Controller::GetGameStats() const { return GameStats::GetGameStats(isDemoMode); }

int Controller::ProfileLevel() const { return GetGameStats().Level; }

Transform* Controller::PlayerTransform() const {
    GameObject* p = player_.get();
    return p ? &p->transform : nullptr;
}

void Controller::StartChallengeGame(std::shared_ptr<const SocialCache> sc) {
    // Setting the flag here keeps a later InitFirstGame from starting another game on top of the
    // challenge.
    if (!isFirstGameStarted) {
        AddPlayer();
        isFirstGameStarted = true;
    }
    DestroyGame();
    ActivateMode(cgm, spgm);
    // The record has to be in place before StartNewGame below, which builds the replay from it.
    if (cgm) cgm->sc = std::move(sc);
    if (gm) gm->StartNewGame();
}

void Controller::PlayNewSPGame() {
    if (UIController::uic) UIController::uic->HideAllDialogs();
    DestroyGame();
    ActivateMode(spgm, cgm);
    if (gm) gm->StartNewGame();
}

// With SocialGaming present, the run's record is the one it has just made; otherwise a local one
// is created, so a new run does not go on with the last run's record.
void Controller::NewRunRecord(int level) {
    if (SocialGaming* social = SocialGaming::sg) {
        social->NewGame(level);
        socialCache = social->sc;
    } else {
        socialCache = std::make_shared<SocialCache>(level);
    }
}

// `on` becomes the current mode even when it is null, which is why `gm` is tested before use.
void Controller::ActivateMode(GameManager* on, GameManager* off) {
    if (on) on->gameObject()->SetActive(true);
    if (off) off->gameObject()->SetActive(false);
    gm = on;
}
