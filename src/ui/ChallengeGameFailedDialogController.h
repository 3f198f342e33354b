#pragma once
// A challenge replay that fell short of the friend's score: the scores and coins, replay the same
// challenge, or start a single-player game.
#include "ui/DialogController.h"

class TextLabel;
class Transform;

class ChallengeGameFailedDialogController : public DialogController {
  public:
    static constexpr float INTERSTITIAL_DELAY = 0.3f;

    TextLabel* scoreText = nullptr;
    TextLabel* scoreDiffText = nullptr;
    // The friend's score (the score minus the difference), shown beside the player's.
    TextLabel* friendScoreText = nullptr;
    TextLabel* coinsText = nullptr;
    Transform* arrowRT = nullptr;

    void Show(int score, int scoreDiff, int coins);
    // Replays the same challenge.
    void PlayAgain();
    // A single-player run.
    void NewGame();

  protected:
    void Start() override;
    void Step() override;

  private:
    Routine ActAfterAd(bool replay);
    void Act(bool replay);
    bool pending_ = false;
};
