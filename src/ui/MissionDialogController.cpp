/*
 * Fills the missions window with captions, the number of the current set, the reward and three
 * mission rows. Show does so before the base class opens the window, and UpdateAllMissions repeats
 * it without opening anything.
 */
#include "ui/MissionDialogController.h"

#include <string>

#include "core/Controller.h"
#include "engine/TextLabel.h"
#include "progression/MissionController.h"
#include "progression/TextFormat.h"
#include "texts/Texts.h"
#include "ui/MissionUIController.h"

void MissionDialogController::Show() {
    InitTexts();
    InitMissions();
    DialogController::Show();
}

void MissionDialogController::UpdateAllMissions() {
    InitTexts();
    InitMissions();
}

void MissionDialogController::InitTexts() {
    if (dialogTitleText) dialogTitleText->text = Texts::Missions();
    if (rewardForText) rewardForText->text = Texts::MissionRewardFor();
    const MissionController* missions = Controller::c ? Controller::c->missionController.get() : nullptr;
    const int set = missions ? missions->GetCurrentMissionSet() : 0;
    // Sets count from 0 inside and from 1 on screen, so set 0 reads as 1, which is also shown
    // without a mission controller.
    if (missionSet) missionSet->text = FormatText(Texts::MissionSet(), {std::to_string(set + 1)});
    if (rewardText) rewardText->text = Texts::GemsUC();
    if (gemsCountText) gemsCountText->text = std::to_string(MissionController::GEMS_ON_SET_COMPLETE);
}

void MissionDialogController::InitMissions() {
    int i = 0;
    for (MissionUIController* row : {mission1, mission2, mission3}) {
        if (row) row->SetMission(i);
        // Counted even for an absent row, so the others keep their own missions.
        ++i;
    }
}
