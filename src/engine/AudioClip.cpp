/*
 * Bounds the rate and channel count so that frames() and length() never divide by zero.
 */
#include "engine/AudioClip.h"

#include <algorithm>

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {
    // Drops an incomplete last frame: five stereo samples become four.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}
