#pragma once
// The end of a single-player run: the run's multiplier, gems and coins, the level part (counting score, bar,
// unlock with gems), a preview of the tile kind the next level adds, the double-reward offer, the
// challenge button, and play again.
#include "ui/DialogController.h"

class GameObject;
class Image;
class NextLevelController;
class TextLabel;
class Transform;

class RunFinishedDialogController : public DialogController {
  public:
    // The preview of the next level's tile kind: the pooled tile is borrowed and parked far from the track,
    // and its picture is shown in this image (the engine draws through one camera only).
    Image* nextLevelCamera = nullptr;
    TextLabel* multiplierText = nullptr;
    TextLabel* gemsText = nullptr;
    TextLabel* coinsText = nullptr;
    GameObject* levelUnlocked = nullptr;
    GameObject* doubleRewardButton = nullptr;
    GameObject* challengeButton = nullptr;
    GameObject* nextTile = nullptr;
    Transform* arrowRT = nullptr;
    NextLevelController* nextLevel = nullptr;
    // The boost-upgrade hint has not been offered since the program started.
    static inline bool isBoostsHintNotShown = true;
    static constexpr float INTERSTITIAL_DELAY = 0.3f;
    // Where the borrowed preview tile waits, far outside every view.
    static constexpr float PREVIEW_PARK_X = -1000;

    void Show() override;
    void Hide() override;
    // Back from the challenge dialog: the panel and the preview again, nothing recounted or posted.
    void JustShow();
    void ChallengeFriendsButton();
    void PlayAgain();
    void PlayDoubleRewardVideo();
    void VideoWatched();
    void VideoWatchFailed();
    void NewScorePostResult(bool success);

  protected:
    void Start() override;
    void Step() override;

  private:
    void SetUpPreview();
    void GiveBackPreview();
    Routine PlayAgainAfterAd();
    bool playAgainPending_ = false;
};
