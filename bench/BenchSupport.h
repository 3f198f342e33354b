#pragma once
// What the whole-game benchmarks share: an audio device that plays and keeps nothing (the silent test
// device keeps every request, which would count as allocations), and the headless platform they draw on.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/AudioDevice.h"
#include "engine/sdl/SdlPlatform.h"

class NoAudio : public AudioDevice {
  public:
    VoiceId Play(const std::shared_ptr<const AudioClip>&, float, bool) override { return ++next_; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }

  private:
    VoiceId next_ = 0;
};

// Starts the platform headless without sound; false (the benchmark skipped with SDL's error) when it fails.
inline bool StartHeadless(SdlPlatform& platform, benchmark::State& state) {
    SdlConfig config;
    config.headless = true;
    config.audio = false;
    if (platform.Init(config)) return true;
    state.SkipWithError(platform.error().c_str());
    return false;
}
