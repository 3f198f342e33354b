/*
 * Serves a clip as device frames without storing them: the constructor only picks a mode and
 * counts frames, and Read computes the requested stretch from clip_. Mono at exactly half the
 * device rate takes a midpoint path; the rest steps through the clip in fixed point. Read keeps no
 * position, so ranges can be asked for in any order.
 */
#include "engine/AudioDeviceSound.h"

#include <algorithm>
#include <cmath>

namespace {

// A sample in -1..1 as 16 bits, rounded to the nearest step.
std::int16_t ToS16(float v) {
    // The offset makes the value positive, so the cast's cut towards zero rounds properly: -1
    // gives 1.5, then 1, then -32767.
    return static_cast<std::int16_t>(static_cast<int>(v * 32767.0f + 32768.5f) - 32768);
}

float Clip(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

AudioDeviceSound::AudioDeviceSound(std::shared_ptr<const AudioClip> clip, int frequency)
    : clip_(std::move(clip)) {
    if (!clip_ || frequency <= 0) return;
    const auto inFrames = static_cast<size_t>(clip_->frames());
    if (inFrames == 0) return;
    if (clip_->channels() == 1 &&
        static_cast<std::int64_t>(frequency) == 2 * static_cast<std::int64_t>(clip_->sampleRate())) {
        doubled_ = true;
        // No midpoint follows the last sample: 3 samples give 5 frames, which keeps in[k + 1] in
        // Read inside the clip.
        frames_ = 2 * inFrames - 1;
        return;
    }
    step_ = static_cast<std::uint64_t>(std::ldexp(static_cast<double>(clip_->sampleRate()) / frequency, 32));
    // A clip rate of 0 ends here with frames_ still 0; the division below needs a step above 0.
    if (step_ == 0) return;
    frames_ = static_cast<size_t>((static_cast<std::uint64_t>(inFrames - 1) << 32) / step_) + 1;
}

void AudioDeviceSound::Read(size_t at, size_t count, std::int16_t* out) const {
    const float* in = clip_->samples().data();
    if (doubled_) {
        for (size_t i = at; i < at + count; ++i) {
            const size_t k = i / 2;
            const float a = Clip(in[k]);
            const std::int16_t s = (i % 2 == 0) ? ToS16(a) : ToS16(0.5f * (a + Clip(in[k + 1])));
            *out++ = s;
            *out++ = s;
        }
        return;
    }
    const auto inFrames = static_cast<size_t>(clip_->frames());
    const bool stereo = clip_->channels() == 2;
    const size_t stride = stereo ? 2 : 1;
    std::uint64_t pos = static_cast<std::uint64_t>(at) * step_;
    for (size_t i = 0; i < count; ++i, pos += step_) {
        const auto k = static_cast<size_t>(pos >> 32);
        const float f = static_cast<float>(pos & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float* a = in + k * stride;
        // The last sample has no successor, so it is blended with itself.
        const float* b = in + std::min(k + 1, inFrames - 1) * stride;
        const float left = a[0] + f * (b[0] - a[0]);
        const float right = stereo ? a[1] + f * (b[1] - a[1]) : left;
        *out++ = ToS16(Clip(left));
        *out++ = ToS16(Clip(right));
    }
}
