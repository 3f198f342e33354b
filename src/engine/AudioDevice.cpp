#include "engine/AudioDevice.h"

#include <algorithm>

#include "engine/SingleInstance.h"

AudioDevice* AudioDevice::current_ = nullptr;

AudioDevice& AudioDevice::Current() {
    // One instance for the whole run: its requests and loops outlive Set and Reset.
    static SilentAudioDevice silent;
    return current_ ? *current_ : silent;
}

VoiceId SilentAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    // A null clip is neither recorded nor given an id.
    if (!clip) return 0;
    // Only the most recent requests matter to anyone reading them; keep the list from growing for ever.
    if (requests_.size() >= 256) requests_.erase(requests_.begin(), requests_.begin() + 128);
    requests_.push_back({clip, volume, loop});
    VoiceId id = next_++;
    // A one-shot gets an id too but is not tracked, so IsPlaying is false for it straight away.
    if (loop) loops_.push_back({id, volume});
    return id;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    // An unknown or already stopped voice changes nothing.
    std::erase_if(loops_, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    for (Voice& v : loops_)
        if (v.id == voice) v.volume = volume;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    return std::any_of(loops_.begin(), loops_.end(), [&](const Voice& v) { return v.id == voice; });
}

float SilentAudioDevice::VolumeOf(VoiceId voice) const {
    for (const Voice& v : loops_)
        if (v.id == voice) return v.volume;
    // Also the answer for a loop set to volume 0; IsPlaying tells the two apart.
    return 0;
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&AudioDevice::Reset);
}  // namespace
