/*
 * Builds the music object first and the controller last, because a controller that wakes at once
 * looks up the tagged object and may start its music. Clip, loop and volume are therefore set
 * before that.
 */
#include "audio/AudioSetup.h"

#include "audio/AudioController.h"
#include "audio/GameSounds.h"
#include "core/Tags.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

AudioController* AddAudioController(GameObject& central, std::shared_future<GameSounds> prepared) {
    const GameSounds sounds = prepared.valid() ? prepared.get() : GameSounds::Synthesise();

    GameObject* musicObject = central.scene()->CreateObject("Music");
    musicObject->tag = Tags::MUSIC;
    auto* music = musicObject->AddComponent<AudioSource>();
    music->clip = sounds.music;
    music->loop = true;
    music->volume = AudioController::GAME_OVER_MUSIC_VOLUME;

    // Added ahead of the controller, whose Awake takes this source for the effects instead of
    // adding another.
    central.AddComponent<AudioSource>();
    // Waking needs no clip (only the music's, given above), so they can follow.
    auto* controller = central.AddComponent<AudioController>();
    sounds.AssignTo(*controller);
    return controller;
}
