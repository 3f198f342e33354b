/*
 * Fills a dialog row from the current mission with the row's number, and turns a press on its skip
 * button into a paid skip. SetMission must run first, because SkipMission acts on the number
 * stored there.
 */
#include "ui/MissionUIController.h"

#include <algorithm>
#include <string>

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "texts/Texts.h"
#include "ui/DialogLook.h"
#include "ui/MissionDialogController.h"

namespace {

MissionController* Missions() { return Controller::c ? Controller::c->missionController.get() : nullptr; }

}  // namespace

int MissionUIController::GetSkipPrice() {
    const MissionController* missions = Missions();
    const int skipped = missions ? missions->skippedMissions : 0;
    // With 0 skips the price is entry 0, 500; with 3 it is 1000; from 9 on it stays at 3500. The
    // clamp also keeps a negative count inside the table.
    return SkipPrice[static_cast<std::size_t>(
        std::clamp(skipped, 0, static_cast<int>(SkipPrice.size()) - 1))];
}

void MissionUIController::SetMission(int num) {
    missionNum = num;
    const MissionController* missions = Missions();
    if (!missions) return;
    const Mission& mission = missions->GetCurrentMission(num);
    if (description) description->text = mission.GetI18NText();
    if (skip) skip->text = Texts::Skip();
    const int price = GetSkipPrice();
    if (skipAmmount) {
        skipAmmount->text = std::to_string(price);
        skipAmmount->color =
            CurrencyController::cc().Coins() >= price ? DialogLook::TEXT : DialogLook::WARNING;
    }
    if (check) check->SetActive(mission.IsComplete);
    if (skipButton) skipButton->SetActive(!mission.IsComplete);
}

void MissionUIController::SkipMission() {
    MissionController* missions = Missions();
    if (!missions || missions->GetCurrentMission(missionNum).IsComplete) return;
    if (!missions->SkipMission(missionNum)) return;
    // The price comes from a skip count shared by the rows, so the whole dialog is updated, not
    // just this row.
    if (mdc) mdc->UpdateAllMissions();
}
