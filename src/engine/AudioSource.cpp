/*
 * Drives at most one tracked voice for clip, its id in voice_ and 0 for none; one-shots go to the
 * device untracked, so Stop and later volume changes do not reach them.
 */
#include "engine/AudioSource.h"

#include <algorithm>

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Without this, a second Play would overwrite the first voice's id and leave it sounding.
    Stop();
    if (!clip) return;
    appliedVolume_ = std::clamp(EffectiveVolume(), 0.0f, 1.0f);
    voice_ = AudioDevice::Current().Play(clip, appliedVolume_, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    float v = std::clamp(volume * volumeScale, 0.0f, 1.0f);
    if (v > 0) AudioDevice::Current().Play(oneShot, v, false);
}

void AudioSource::LateUpdate() {
    float v = std::clamp(EffectiveVolume(), 0.0f, 1.0f);
    if (voice_ && v != appliedVolume_) {
        AudioDevice::Current().SetVolume(voice_, v);
        appliedVolume_ = v;
    }
}
