#pragma once
// One row of the missions dialog: the mission's text, a tick when it is complete, else the skip button
// with its coin price (rising with every skip, at most 3500).
#include <array>

#include "engine/Component.h"

class GameObject;
class MissionDialogController;
class TextLabel;

class MissionUIController : public Component {
  public:
    static constexpr std::array<int, 10> SkipPrice = {500,  600,  800,  1000, 1300,
                                                      1600, 2000, 2500, 3000, 3500};
    static constexpr int SkipPriceMax = 3500;

    TextLabel* description = nullptr;
    TextLabel* skip = nullptr;
    TextLabel* skipAmmount = nullptr;
    GameObject* check = nullptr;
    GameObject* skipButton = nullptr;
    MissionDialogController* mdc = nullptr;
    int missionNum = 0;

    void SetMission(int num);
    // The price of the next skip: by the number of missions skipped so far, the last entry from the tenth.
    static int GetSkipPrice();
    // Pays and skips the row's mission; with too few coins nothing changes.
    void SkipMission();
};
