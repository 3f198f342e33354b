#pragma once
// Fixed texts of the end-of-run dialog, set the first time the dialog is switched on (later showings keep
// whatever the dialog wrote since). Variants of the dialog without the unlock button or without the video
// offer leave those labels out; the double-reward line is set only together with the video offer.
#include "engine/Component.h"

class TextLabel;

class GameFinishedDialogTextSetter : public Component {
  public:
    TextLabel* nextLevel = nullptr;
    TextLabel* levelUnlocked = nullptr;
    TextLabel* unlockLevel = nullptr;  // optional
    TextLabel* comingSoon = nullptr;
    TextLabel* watchVideo = nullptr;    // optional
    TextLabel* doubleReward = nullptr;  // set only when watchVideo is present

  protected:
    void OnEnable() override;

  private:
    bool textsSet = false;
};
