#pragma once
// The challenge mode: replays a friend's recorded run and lets the player try to beat its score. Its
// continues are paid from the gems the friend spent in the recorded run, never from the wallet.
#include <memory>

#include "core/GameManager.h"

class SocialCache;

class ChallengeGameManager : public GameManager {
  public:
    std::shared_ptr<const SocialCache> sc;  // the replayed record
    bool isGameNotWonYet = true;
    int gemsSpent = 0;

    int RunLevel() const override;
    // The recorded gems not yet used in this run.
    int GetCurrentGems() const override;
    bool SpendGems(int amount) override;
    // Also wins the challenge, once, when the whole score reaches the friend's.
    void UpdateScore(float distance) override;
    void StartNewGame() override;
    void PlayAgain() override;
    void GameFinished() override;

    // Whole score minus the friend's score.
    int GetScoreDiff() const;
    bool IsChallengeMastered() const;
    // The new-challenge dialog with the friend's name.
    void ShowNewChallengeInfoDialog();
    // Records the challenge as mastered (its game id into the beaten list) and shows the challenge-won
    // dialog with its reward.
    void ShowChallengeWonDialog();

  protected:
    // The blue continue dialog.
    void OpenContinueDialog() override;
    // The challenge-failed dialog (whole score below the friend's), otherwise ShowChallengeWonDialog.
    void OpenGameOverDialog() override;

  private:
    // A replay's start; a replay played again is not counted as a new challenge game.
    void StartReplay(const char* analyticsEvent, const char* analyticsValue, bool countNewGame);
};
