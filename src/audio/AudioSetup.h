#pragma once
// Puts the game's audio into a scene: the music object tagged "Music" with its looping tune, and on the
// central object an effects source and the audio controller with every synthesised clip.
#include <future>

#include "audio/GameSounds.h"

class AudioController;
class GameObject;

// Call after the run controller was added to `central`. If `central` is active the controller wakes at once
// and reads the profile through the run controller, which must be awake already; if it is switched off,
// everything wakes, in the order added, when it is switched on. The clips come from `sounds` when it holds
// them (synthesis started earlier, e.g. on another thread while the scene is built), else they are made now.
AudioController* AddAudioController(GameObject& central, std::shared_future<GameSounds> sounds = {});
