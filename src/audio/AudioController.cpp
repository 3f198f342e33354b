/*
 * Plays one-shot effects and starts and stops the music, with a separate switch for each. Waking
 * finds the audio sources and the run controller and then applies the profile's switches, which
 * starts the music if it is on. Later changes of a switch are written through to the profile,
 * while muting and volume changes touch only the music source.
 */
#include "audio/AudioController.h"

#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "storage/GameStats.h"

SingleInstance<AudioController> AudioController::ac{"audio controller"};

AudioController::~AudioController() { ac.Clear(this); }

void AudioController::Awake() {
    ac.Set(this);
    effects_ = gameObject()->GetComponent<AudioSource>();
    if (!effects_) effects_ = gameObject()->AddComponent<AudioSource>();
    if (GameObject* tagged = scene().FindWithTag(Tags::MUSIC)) music = tagged->GetComponent<AudioSource>();
    if (GameObject* central = scene().FindWithTag(Tags::GAME_CONTROLLER))
        c = central->GetComponent<Controller>();
    // Comes before TurnMusicOn, which may start the music, so that it begins at the quiet level.
    SetMusicVolumeToGameOverLevel();
    const GameStats* profile = Profile();
    // Without a profile the fields' own values apply. With one, these calls also store and save
    // the values just read.
    TurnSoundOn(profile ? profile->IsSoundOn : isSoundOn);
    TurnMusicOn(profile ? profile->IsMusicOn : isMusicOn);
}

void AudioController::OnDestroy() { ac.Clear(this); }

GameStats* AudioController::Profile() const {
    if (c) return &c->GetGameStats();
    return GameStats::gs();
}

void AudioController::PlayAudio(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (isSoundOn && effects_) effects_->PlayOneShot(clip, volumeScale);
}

void AudioController::TurnSoundOn(bool on) {
    isSoundOn = on;
    if (GameStats* profile = Profile()) {
        profile->IsSoundOn = on;
        profile->SaveSoundOn();
    }
}

void AudioController::TurnMusicOn(bool on) {
    isMusicOn = on;
    if (music) {
        if (!on)
            music->Stop();
        else if (!music->isPlaying())
            music->Play();
    }
    if (GameStats* profile = Profile()) {
        profile->IsMusicOn = on;
        profile->SaveMusicOn();
    }
}

void AudioController::MuteMusic() {
    // isMusicOn stays as it is, so that UnmuteMusic brings the music back only if its switch is
    // on.
    if (music) music->Stop();
}

void AudioController::UnmuteMusic() {
    if (music && isMusicOn && !music->isPlaying()) music->Play();
}

void AudioController::SetMusicVolumeToPlayLevel() {
    if (music) music->volume = PLAY_MUSIC_VOLUME;
}

void AudioController::SetMusicVolumeToGameOverLevel() {
    if (music) music->volume = GAME_OVER_MUSIC_VOLUME;
}
