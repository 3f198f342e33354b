/*
 * Fetches the dialog's texts from Texts and hands them to SetLabelText, which skips unwired
 * labels.
 */
#include "texts/GameFinishedDialogTextSetter.h"

#include "texts/LabelText.h"
#include "texts/Texts.h"

void GameFinishedDialogTextSetter::OnEnable() {
    if (textsSet) return;
    textsSet = true;
    SetLabelText(nextLevel, Texts::NextLevel());
    SetLabelText(levelUnlocked, Texts::LevelUnlocked());
    SetLabelText(unlockLevel, Texts::UnlockLevel());
    SetLabelText(comingSoon, Texts::ComingSoon());
    // With watchVideo unwired, doubleReward stays untouched even when it is wired itself.
    if (watchVideo != nullptr) {
        SetLabelText(watchVideo, Texts::WatchVideo());
        SetLabelText(doubleReward, Texts::DoubleReward());
    }
}
