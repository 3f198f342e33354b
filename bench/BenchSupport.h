#pragma once
// What the whole-game benchmarks share: an audio device that plays and keeps nothing (the silent test
// device keeps every request, which would count as allocations), a fresh game world, and the headless
// platform they draw on.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/AudioDevice.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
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

// Makes the world a new game in `dir`, as the program starts one: a benchmark runs more than once in a
// process. No log line is kept (kept lines would count as allocations the program does not make); the
// sound goes to `audio`; one random seed, 60 steps a second and the 540x960 window make every run the same.
inline void StartGameWorld(NoAudio& audio, const std::filesystem::path& dir, std::uint64_t seed) {
    ResetGlobals();
    Debug::Discard();
    AudioDevice::Set(&audio);
    Files::SetDataPath(dir);
    PlayerPrefs::Open(dir);
    Random::Seed(seed);
    Time::Reset();
    Time::SetFixedStep(1.0f / 60.0f);
    Screen::SetWindowSize(540, 960);
}

// Starts the platform headless without sound; false (the benchmark skipped with SDL's error) when it fails.
inline bool StartHeadless(SdlPlatform& platform, benchmark::State& state) {
    SdlConfig config;
    config.headless = true;
    config.audio = false;
    if (platform.Init(config)) return true;
    state.SkipWithError(platform.error().c_str());
    return false;
}
