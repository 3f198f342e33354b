#include "core/Controller.h"

#include <algorithm>

#include "analytics/TalvikAnalytics.h"
#include "core/Cache.h"
#include "core/ChallengeGameManager.h"
#include "core/IngameStats.h"
#include "core/SinglePlayerGameManager.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "player/PlayerController.h"
#include "social/SocialCache.h"
#include "storage/GameStats.h"
#include "track/Game.h"
#include "track/GameTiles.h"

Controller* Controller::c = nullptr;

Controller::Controller() = default;
Controller::~Controller() = default;

void Controller::Awake() {
    if (c && c != this) Debug::LogError("A second run controller replaces the first");
    c = this;
    Time::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
    currentState = UpdateState::InMainMenu;
    cache = gameObject()->GetComponent<Cache>();
    GetGameStats();
    gameTiles = std::make_unique<GameTiles>(scene(), INITIAL_TILE_COUNT);
    TalvikAnalytics::LogEvent("Game", "StartedMainMenu", GetGameStats().Level);
}

void Controller::OnDestroy() {
    if (c == this) c = nullptr;
}

void Controller::Update() {
    if (currentState != UpdateState::GameIsRunning) return;
    MoveForward();
    gameTiles->RemoveOldTiles();
    gameTiles->AddNewTile();
    Recenter(RECENTER_OFFSET);
}

void Controller::MoveForward() {
    if (!IsMoving) return;
    if (gm) gm->UpdateScore(distance);
    UpdateSpeedFactor();
    const float step = speed * speedFactor * Time::smoothDeltaTime();
    distance += step;
    cpos.y -= step;
    gameTiles->SetPosition(cpos);
}

void Controller::UpdateSpeedFactor() { speedFactor = std::min(2.5f, distance / 200.0f + 1.4f); }

void Controller::Recenter(float offset) {
    if (gameTiles->position().y < -offset) {
        cpos.y += offset;
        gameTiles->SetPosition(cpos);
        gameTiles->ShiftTileProps(-offset);
    }
}

void Controller::StartNewGame(std::shared_ptr<Game> game) {
    if (toBeCached) toBeCached->SetActive(true);
    IngameStats::GetIGS().NewGame(game);
    distance = 0;
    gameTiles->game = std::move(game);
    gameTiles->distance = 0;
    for (int i = 0; i < gameTiles->initialCount; ++i) gameTiles->AddNewTile();
    currentState = UpdateState::GameIsRunning;
    currentGameTimesContinued = 0;
    UpdateSpeedFactor();
    mustSaveDC = false;
}

void Controller::DestroyGame() {
    if (toBeCached) toBeCached->SetActive(false);
    currentState = UpdateState::InMainMenu;
    if (gameTiles) gameTiles->DestroyTiles();
}

void Controller::InitFirstGame() {
    if (isFirstGameStarted) return;
    isFirstGameStarted = true;
    AddPlayer();
    // A received challenge that may be played starts here once challenge sharing exists.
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
    player_ = p->Ref();
}

GameStats& Controller::GetGameStats() const { return GameStats::GetGameStats(isDemoMode); }

int Controller::ProfileLevel() const { return GetGameStats().Level; }

Transform* Controller::PlayerTransform() const {
    GameObject* p = player_.get();
    return p ? &p->transform : nullptr;
}

void Controller::StartChallengeGame(std::shared_ptr<const SocialCache> sc) {
    if (!isFirstGameStarted) {
        AddPlayer();
        isFirstGameStarted = true;
    }
    DestroyGame();
    ActivateMode(cgm, spgm);
    if (cgm) cgm->sc = std::move(sc);
    if (gm) gm->StartNewGame();
}

void Controller::PlayNewSPGame() {
    DestroyGame();
    ActivateMode(spgm, cgm);
    if (gm) gm->StartNewGame();
}

void Controller::NewRunRecord(int level) { socialCache = std::make_unique<SocialCache>(level); }

void Controller::ActivateMode(GameManager* on, GameManager* off) {
    if (on) on->gameObject()->SetActive(true);
    if (off) off->gameObject()->SetActive(false);
    gm = on;
}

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

void Controller::KillPlayer() { currentState = UpdateState::PlayerIsDead; }
