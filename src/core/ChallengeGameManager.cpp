#include "core/ChallengeGameManager.h"

#include "analytics/TalvikAnalytics.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "social/SocialCache.h"
#include "track/ChallengeGame.h"

int ChallengeGameManager::RunLevel() const { return sc ? sc->GameLevel : 6; }

void ChallengeGameManager::StartNewGame() {
    score = 0;
    lastScoreDistance = 0;
    gameObject()->SetActive(true);
    if (!sc) {
        Debug::LogError("ChallengeGameManager: no challenge record to replay");
        return;
    }
    TalvikAnalytics::LogEvent("ChallengeGameNew", sc->IsGoodChallengeGame ? "GoodGame" : "NormalGame", "New");
    Controller::c->NewRunRecord(sc->GameLevel);
    Controller::c->StartNewGame(std::make_shared<ChallengeGame>(sc));
    lastScoreDistance = 0;
    isGameNotWonYet = true;
    gemsSpent = 0;
}
