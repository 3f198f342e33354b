#pragma once
// The settings dialog: the music and sound switches (kept in the player profile through the audio
// controller), the ad privacy button and the place of the nickname panel.
#include "ui/DialogController.h"

class GameObject;

class SettingsDialogController : public DialogController {
  public:
    GameObject* musicIconOn = nullptr;
    GameObject* musicIconOff = nullptr;
    GameObject* musicButtonOn = nullptr;
    GameObject* musicButtonOff = nullptr;
    GameObject* soundIconOn = nullptr;
    GameObject* soundIconOff = nullptr;
    GameObject* soundButtonOn = nullptr;
    GameObject* soundButtonOff = nullptr;
    // An empty row of the window for the nickname panel, which the social part fills.
    GameObject* nicknamePlace = nullptr;

    void Show() override;
    // Each "on" part shows exactly when its switch is on, each "off" part exactly when it is off.
    void UpdateSettingsState();
    void TurnMusicOn();
    void TurnMusicOff();
    void TurnSoundOn();
    void TurnSoundOff();
    // The ad network's consent form, with the address of the privacy-policy page.
    void ShowAdsPrivacySettinngs();
};
