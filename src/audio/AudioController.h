#pragma once
// Plays the game's sound effects on its own audio source and controls the looping music on the object
// tagged "Music". Effects and music have their own switches, mirrored in the player profile. Sits on the
// central object next to the run controller, and must wake after it (it reads the profile through it).
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

class AudioSource;
class Controller;
class GameStats;

class AudioController : public Component {
  public:
    // The one audio controller: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<AudioController> ac;

    static constexpr float PLAY_MUSIC_VOLUME = 0.7f;
    static constexpr float GAME_OVER_MUSIC_VOLUME = 0.3f;

    bool isSoundOn = true;
    bool isMusicOn = true;
    AudioSource* music = nullptr;  // found on the object tagged "Music" on creation
    Controller* c = nullptr;       // found on the object tagged "GameController" on creation

    std::shared_ptr<AudioClip> buttonSound, gameOver, scoreCount, excellent, highScore, gemCollected,
        coinCollected, continueGame, dcComplete, shield, octopusAttack, rocketLaunch, fireballFired, applause;

    ~AudioController() override;

    // Plays the clip once at that volume scale if effects are on.
    void PlayAudio(const std::shared_ptr<AudioClip>& clip, float volumeScale);
    // Each switch is stored in the profile and saved at once.
    void TurnSoundOn(bool on);
    void TurnMusicOn(bool on);
    bool IsSoundOn() const { return isSoundOn; }
    bool IsMusicOn() const { return isMusicOn; }
    void MuteMusic();
    void UnmuteMusic();
    void SetMusicVolumeToPlayLevel();
    void SetMusicVolumeToGameOverLevel();

    void PlayButtonPressed() { PlayAudio(buttonSound, 1); }
    void PlayDCComplete() { PlayAudio(dcComplete, 1); }
    void PlayMissionCompleted() { PlayAudio(dcComplete, 1); }
    void PlayMissionSetCompleted() { PlayAudio(dcComplete, 1); }
    void PlayCharCollected() { PlayAudio(gemCollected, 1); }
    void PlayGemCollected() { PlayAudio(gemCollected, 1); }
    void PlayWingsCollected() { PlayAudio(gemCollected, 1); }
    void PlaySnailCollected() { PlayAudio(gemCollected, 1); }
    void PlayHasteCollected() { PlayAudio(gemCollected, 1); }
    void PlayScoreX2Collected() { PlayAudio(gemCollected, 1); }
    void PlayGameOver() { PlayAudio(gameOver, 1); }
    void PlayScoreCount() { PlayAudio(scoreCount, 1); }
    void PlayExcellent() { PlayAudio(excellent, 1); }
    void PlayHighScore() { PlayAudio(highScore, 1); }
    void PlayCoinCollected() { PlayAudio(coinCollected, 1); }
    void PlayContinueGame() { PlayAudio(continueGame, 1); }
    void PlayAdsRemoved() { PlayAudio(continueGame, 1); }
    void PlayRewardCollected() { PlayAudio(continueGame, 1); }
    void PlayShieldCollected() { PlayAudio(shield, 3); }
    void PlayOctopusAttack() { PlayAudio(octopusAttack, 1); }
    void PlayRocketLaunched() { PlayAudio(rocketLaunch, 1); }
    void PlayFireballFired(float volume) { PlayAudio(fireballFired, volume); }
    void PlayApplause() { PlayAudio(applause, 1); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    GameStats* Profile() const;

    AudioSource* effects_ = nullptr;
};
