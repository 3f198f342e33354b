#pragma once
// The challenge mode: replays a friend's recorded run and lets the player try to beat its score.
#include <memory>

#include "core/GameManager.h"

class SocialCache;

class ChallengeGameManager : public GameManager {
  public:
    std::shared_ptr<const SocialCache> sc;  // the replayed record
    bool isGameNotWonYet = true;
    int gemsSpent = 0;

    int RunLevel() const override;
    void StartNewGame() override;
};
