#pragma once
// A clip read as 16-bit stereo frames at the device's rate, worked out as the mixer asks for them, so that no
// converted copy of a sound is kept: resampled by linear interpolation, mono copied to both sides, clipped.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

class AudioDeviceSound {
  public:
    AudioDeviceSound() = default;
    AudioDeviceSound(std::shared_ptr<const AudioClip> clip, int frequency);

    // Frames at the device's rate; 0 when the clip cannot be played (no samples, or a rate of 0).
    size_t frames() const { return frames_; }
    const AudioClip* clip() const { return clip_.get(); }
    // Writes the frames [at, at + count) as interleaved left/right samples; `at + count` <= frames().
    void Read(size_t at, size_t count, std::int16_t* out) const;

  private:
    std::shared_ptr<const AudioClip> clip_;  // kept alive while the sound may play
    size_t frames_ = 0;
    bool doubled_ = false;    // mono at exactly half the device's rate: every sample, then the midpoint
    std::uint64_t step_ = 0;  // otherwise the position in the clip per device frame, in 32.32 fixed point
};
