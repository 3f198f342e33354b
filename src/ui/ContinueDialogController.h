#pragma once
// The continue offer after a crash: go on with gems or by watching a rewarded video, or give up the run.
// Green form for single-player runs, blue for challenge replays (whose gems are the recorded budget).
#include <vector>

#include "ui/DialogController.h"

class GameObject;
class RoundedPanel;
class TextLabel;

class ContinueDialogController : public DialogController {
  public:
    GameObject* continueWithRVAndGems = nullptr;
    GameObject* continueWithGems = nullptr;
    GameObject* continueWithRV = nullptr;
    TextLabel* gemsCountText = nullptr;
    TextLabel* gemsCountVText = nullptr;
    GameObject* gem1Green = nullptr;
    GameObject* gem2Green = nullptr;
    GameObject* gem1Blue = nullptr;
    GameObject* gem2Blue = nullptr;
    bool isGreen = true;
    // The buttons drawn in the form's colour.
    std::vector<RoundedPanel*> formButtons;

    void ShowGreen();
    void ShowBlue();
    void Show() override;
    void Hide() override;
    void ConinueGameWithGems();
    void ContinueWithVideo();
    void VideoWatched();
    void VideoFailed();
    // Gives up the run: the back key, the close cross, a failed video or a refused spend.
    void ShowGameOverDialog();

  protected:
    void Step() override;

  private:
    void SetForm(bool green);
    bool videoPlaying_ = false;
};
