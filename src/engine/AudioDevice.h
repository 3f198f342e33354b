#pragma once
// What plays sounds: the SDL mixer backend, or the silent default that keeps track of voices without a
// sound card (tests, and runs where audio could not be opened). A voice is one playing clip.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"

using VoiceId = std::uint64_t;  // 0: none

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Volume 0..1. Returns 0 when the clip could not be played (every channel busy, no device).
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // The device in use: the one set last, or the silent one.
    static AudioDevice& Current();
    static void Set(AudioDevice* device) { current_ = device; }
    static void Reset() { current_ = nullptr; }

  private:
    static AudioDevice* current_;
};

// Plays nothing. Looping voices count as playing until stopped, one-shots end at once; every request is
// kept so tests can check what would have sounded.
class SilentAudioDevice : public AudioDevice {
  public:
    struct Request {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
    };

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<Request>& requests() const { return requests_; }
    float VolumeOf(VoiceId voice) const;

  private:
    struct Voice {
        VoiceId id;
        float volume;
    };
    std::vector<Request> requests_;
    std::vector<Voice> loops_;
    VoiceId next_ = 1;
};
