#pragma once
// Synthesised sounds, so that no recorded audio ships with the game: short blips, bell-like chimes, noise
// bursts and a small looping tune. Mono, 44.1 kHz; every sound starts and ends at silence (no clicks), and
// a loop's end joins its start.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

class AudioSynth {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    enum class Wave { Sine, Square, Triangle, Saw };
    // One sample of a wave at `phase` cycles (only the fraction counts), in -1..1 (square at ±0.7).
    static float Oscillate(Wave wave, double phase);

    // A tone that glides from one frequency to another, with a quick attack and an exponential decay.
    static std::shared_ptr<AudioClip> Blip(std::string name, float startHz, float endHz, float seconds,
                                           float volume = 0.5f, Wave wave = Wave::Square);
    // Bell-like partials of each frequency struck one after another, `spacing` seconds apart.
    static std::shared_ptr<AudioClip> Chime(std::string name, const std::vector<float>& hz, float spacing,
                                            float ring, float volume = 0.4f);
    // Filtered noise that fades out (crashes, whooshes); `brightness` 0..1 is how much high end stays.
    static std::shared_ptr<AudioClip> NoiseBurst(std::string name, float seconds, float brightness,
                                                 float volume = 0.5f, unsigned seed = 1);

    struct Note {
        int midi;  // 60 is middle C; below 0 a rest
        float beats;
    };
    // A melody over a soft bass, `beatsPerMinute`, made to loop seamlessly.
    static std::shared_ptr<AudioClip> Tune(std::string name, const std::vector<Note>& melody,
                                           const std::vector<Note>& bass, float beatsPerMinute,
                                           float volume = 0.25f);
    static float MidiToHz(int midi);
};
