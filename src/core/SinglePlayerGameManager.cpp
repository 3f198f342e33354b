#include "core/SinglePlayerGameManager.h"

#include <memory>

#include "analytics/TalvikAnalytics.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "track/SinglePlayerGame.h"

int SinglePlayerGameManager::RunLevel() const { return Controller::c ? Controller::c->ProfileLevel() : 6; }

void SinglePlayerGameManager::StartNewGame() {
    score = 0;
    lastScoreDistance = 0;
    gameObject()->SetActive(true);
    const int level = RunLevel();
    TalvikAnalytics::LogEvent("SingleplayerGame", "NewGame", level);
    Controller::c->NewRunRecord(level);
    Controller::c->StartNewGame(std::make_shared<SinglePlayerGame>(level));
    lastScoreDistance = 0;
}
