#pragma once
// Plays the game's clips on an SDL audio device with a small mixer of its own: a voice plays one clip,
// looping or once, at its volume, read as 16-bit stereo at 44.1 kHz while it is mixed (no converted copy is
// kept). With SDL's dummy driver it mixes and stays silent. Open() failing leaves the game on the silent
// device.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/AudioDeviceSound.h"

class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int CHANNELS = 24;
    static constexpr int FREQUENCY = 44100;

    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override { Close(); }

    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    // For the end of the program: every voice stops (under the device's lock, so that the mixing thread reads
    // no sound afterwards), the device is paused and the sounds freed, but the device stays open for the
    // process exit to end; Close() does nothing any more. Nothing can be played after it.
    void Abandon();
    bool abandoned() const { return abandoned_; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    static constexpr int MAX_VOLUME = 128;
    struct Voice {
        const AudioDeviceSound* sound = nullptr;  // none: the voice is free
        size_t at = 0;                            // the next frame
        int volume = 0;                           // 0 ... MAX_VOLUME
        bool loop = false;
        VoiceId id = 0;
    };
    const AudioDeviceSound* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    // The mixing thread's part: every playing voice added into the device's buffer.
    void Mix(Sint16* out, size_t samples);
    Voice* VoiceOf(VoiceId voice);
    static int ToVolume(float volume);

    bool open_ = false;
    bool abandoned_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unordered_map<const AudioClip*, AudioDeviceSound> chunks_;
    Voice voices_[CHANNELS] = {};
    VoiceId next_ = 1;
};
