#pragma once
// The game's sounds, synthesised at start-up: one clip for each effect the audio controller names, and the
// looping music. Building them all takes a few milliseconds.
#include <memory>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"

class AudioController;

struct GameSounds {
    std::shared_ptr<AudioClip> buttonSound, gameOver, scoreCount, excellent, highScore, gemCollected,
        coinCollected, continueGame, dcComplete, shield, octopusAttack, rocketLaunch, fireballFired, applause;
    std::shared_ptr<AudioClip> music;

    static GameSounds Synthesise();
    // The effect clips, in the order of the fields above.
    std::vector<std::shared_ptr<AudioClip>> Effects() const;
    // Gives the controller its effect clips.
    void AssignTo(AudioController& controller) const;
};
