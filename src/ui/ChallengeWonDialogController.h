#pragma once
// A challenge replay that reached the friend's score: shows the scores, pays the reward at once (coins for
// a normal challenge, gems for a great-game one), offers to double it with a video, and starts a new game.
#include "ui/DialogController.h"

class GameObject;
class TextLabel;
class Transform;

class ChallengeWonDialogController : public DialogController {
  public:
    static constexpr int REWARD_COINS = 200;
    static constexpr int REWARD_GEMS = 15;
    static constexpr float INTERSTITIAL_DELAY = 0.3f;

    TextLabel* rewardCoinsText = nullptr;
    TextLabel* rewardGemsText = nullptr;
    TextLabel* rewardCoinsDoubleText = nullptr;
    TextLabel* rewardGemsDoubleText = nullptr;
    TextLabel* scoreText = nullptr;
    TextLabel* scoreDiffText = nullptr;
    // The friend's score (the score minus the difference), shown beside the player's.
    TextLabel* friendScoreText = nullptr;
    TextLabel* coinsText = nullptr;
    Transform* playIcon = nullptr;
    GameObject* doubleRewardButton = nullptr;
    GameObject* coinsRewardN = nullptr;
    GameObject* gemsRewardN = nullptr;
    GameObject* coinsRewardD = nullptr;
    GameObject* gemsRewardD = nullptr;
    GameObject* coinsReward = nullptr;
    GameObject* gemsReward = nullptr;
    bool isCoinsReward = true;

    void Show(int score, int scoreDiff, int coins, bool isCoinsReward);
    void NewGame();
    void PlayDoubleRewardVideo();
    void VideoWatched();
    void VideoWatchFailed();
    void GiveReward();
    void RewardCoins();
    void RewardGems();
    void SetRewardType(bool isNormal);
    void SetCoinsReward();

  protected:
    void Awake() override;
    void Step() override;

  private:
    Routine NewGameAfterAd();
    bool newGamePending_ = false;
    bool doubled_ = false;  // the one double reward of this opening was paid
};
