#pragma once
// The level part of the end-of-run dialog: commits the run's level progress (and a level-up) when the
// dialog opens, then counts the score up with accelerating ticks while the bar fills, offers the rest of
// the level for gems, and marks a reached level with its banner and the "excellent" sound.
#include "engine/Component.h"

class GameObject;
class Image;
class TextLabel;

class NextLevelController : public Component {
  public:
    Image* coverImage = nullptr;  // over the bar; fill = 1 - shown progress
    TextLabel* scoreText = nullptr;
    GameObject* finishedSign = nullptr;
    GameObject* unlockButton = nullptr;
    GameObject* commingSoon = nullptr;
    TextLabel* gemsToUnlock = nullptr;  // optional
    // Marks shown with the price: the gem icon beside it.
    float progressFactor = 10;
    float magic = 1.9429595f;

    float cscore = 0;
    float ctime = 0;
    float lastPST = 0;
    float progress = 0;
    float cprogress = 0;
    float currentProgress = 0;
    bool isUpdating = false;
    bool isNotFinished = true;
    bool isUnlocked = false;
    bool noMorLevels = false;

    // Commits the progress and the level; called by the end-of-run dialog as it opens.
    void StartCounting();
    int GetGemsToUnclock() const;
    // The unlock button: buys the rest of the level unless it is reached already or there is none.
    void UnlockNextLevel();
    void BuyUnlock();
    void UnlockBought(int price);
    // The gem balance changed (a doubled reward): the price's colour follows.
    void RewardDoubled();
    void Finish();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void ShowPrice();
    // The run's total score.
    static int Total();
};
