/*
 * Shows and changes the music and sound switches. The dialog keeps no state of its own: each
 * switch method passes the change to AudioController, then UpdateSettingsState reads both settings
 * back and sets all eight objects. Show does the same reading, so changes made elsewhere appear on
 * opening.
 */
#include "ui/SettingsDialogController.h"

#include "audio/AudioController.h"
#include "engine/GameObject.h"
#include "ui/PrivacyPolicy.h"
#include "ui/UiServices.h"

namespace {

void ShowExactly(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void SettingsDialogController::Show() {
    DialogController::Show();
    UpdateSettingsState();
}

void SettingsDialogController::UpdateSettingsState() {
    const AudioController* audio = AudioController::ac;
    // Without an audio controller both switches are shown as on.
    const bool music = audio ? audio->IsMusicOn() : true;
    const bool sound = audio ? audio->IsSoundOn() : true;
    ShowExactly(musicIconOn, music);
    ShowExactly(musicButtonOn, music);
    ShowExactly(musicIconOff, !music);
    ShowExactly(musicButtonOff, !music);
    ShowExactly(soundIconOn, sound);
    ShowExactly(soundButtonOn, sound);
    ShowExactly(soundIconOff, !sound);
    ShowExactly(soundButtonOff, !sound);
}

void SettingsDialogController::TurnMusicOn() {
    // With no controller the press changes nothing, and the refresh below still leaves the icons
    // consistent.
    if (AudioController* audio = AudioController::ac) audio->TurnMusicOn(true);
    UpdateSettingsState();
}

void SettingsDialogController::TurnMusicOff() {
    if (AudioController* audio = AudioController::ac) audio->TurnMusicOn(false);
    UpdateSettingsState();
}

void SettingsDialogController::TurnSoundOn() {
    if (AudioController* audio = AudioController::ac) audio->TurnSoundOn(true);
    UpdateSettingsState();
}

void SettingsDialogController::TurnSoundOff() {
    if (AudioController* audio = AudioController::ac) audio->TurnSoundOn(false);
    UpdateSettingsState();
}

// The form comes from UiServices; this dialog only supplies the address.
void SettingsDialogController::ShowAdsPrivacySettinngs() {
    UiServices::Get().showAdsPrivacySettings(PrivacyPolicy::PRIVACY_POLICY_URL);
}
