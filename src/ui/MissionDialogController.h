#pragma once
// The missions dialog: the current set's number, its three missions with ticks or skip prices, and the
// set's gem reward.
#include <array>

#include "ui/DialogController.h"

class MissionUIController;
class TextLabel;

class MissionDialogController : public DialogController {
  public:
    TextLabel* dialogTitleText = nullptr;
    TextLabel* rewardForText = nullptr;
    TextLabel* missionSet = nullptr;
    TextLabel* rewardText = nullptr;
    TextLabel* gemsCountText = nullptr;
    MissionUIController* mission1 = nullptr;
    MissionUIController* mission2 = nullptr;
    MissionUIController* mission3 = nullptr;

    void Show() override;
    void UpdateAllMissions();
    void InitTexts();
    void InitMissions();
};
