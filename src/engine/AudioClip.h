#pragma once
// A sound held as PCM samples (floats in -1..1, interleaved when stereo), synthesised at start-up by
// AudioSynth. The backend converts each clip once to the device's format.
#include <cstdint>
#include <string>
#include <vector>

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<float>& samples() const { return samples_; }
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};
