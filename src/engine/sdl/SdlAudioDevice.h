#pragma once
// Plays the game's clips through SDL2_mixer: each clip is converted once to the device's format and kept
// as a mixer chunk; every voice is a mixer channel. With SDL's dummy driver the mixer runs and stays
// silent. Open() failing leaves the game on the silent device.
#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int CHANNELS = 24;

    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override { Close(); }

    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    // For the end of the program: every voice stops (the mixer holds the device's lock while it halts them,
    // so no chunk is read afterwards), the device is paused and the chunks freed, but the device stays open
    // for the process exit to end; Close() does nothing any more. Nothing can be played after it.
    void Abandon();
    bool abandoned() const { return abandoned_; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // kept alive while its chunk may play
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    bool abandoned_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    VoiceId voices_[CHANNELS] = {};
    VoiceId next_ = 1;
};
