#pragma once
// Sound shapes for the game's effects and music, beyond the engine's basic synthesis: layering clips, a held
// tone with vibrato, bells, a noise sweep whose brightness moves, a crowd of claps and a looping tune. Mono
// at the synthesiser's rate; every shape starts and ends at silence. Randomness comes from the given seed,
// never the game's generator. Sines run as rotating phasors and envelopes as running products, so that the
// whole set builds in a few milliseconds at start-up.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSynth.h"

class SoundShapes {
  public:
    struct Layer {
        std::shared_ptr<AudioClip> clip;
        float at = 0;  // seconds from the start
        float gain = 1;
    };
    // The layers summed, scaled down if needed so that the peak stays at or below PEAK.
    static constexpr float PEAK = 0.9f;
    static std::shared_ptr<AudioClip> Mix(std::string name, const std::vector<Layer>& layers);

    // A tone gliding from one frequency to another with vibrato, faded in over `attack` seconds and out
    // over the last `release` seconds: a held, rounder sound than a blip.
    struct Tone {
        float startHz, endHz, seconds;
        float volume = 0.4f;
        AudioSynth::Wave wave = AudioSynth::Wave::Sine;
        float vibratoHz = 0, vibratoCents = 0;
        float attack = 0.02f, release = 0.1f;
    };
    static std::shared_ptr<AudioClip> HeldTone(std::string name, const Tone& tone);

    // Noise whose brightness moves from `fromBrightness` to `toBrightness` (0..1), swelling to its loudest at
    // `peakAt` (a fraction of the length) and fading away after.
    static std::shared_ptr<AudioClip> NoiseSweep(std::string name, float seconds, float fromBrightness,
                                                 float toBrightness, float peakAt, float volume,
                                                 unsigned seed);

    // Bell-like strikes of each frequency, `spacing` seconds apart, each ringing for about `ring` seconds.
    static std::shared_ptr<AudioClip> Bells(std::string name, const std::vector<float>& hz, float spacing,
                                            float ring, float volume);

    // A plucked melody over a soft sine bass at `beatsPerMinute`; every note fades in and out by itself, so
    // the end meets the start at silence and the clip loops seamlessly. Half the effects' rate: the tune has
    // little above 3 kHz, and it is by far the longest sound, so this halves its build time and memory.
    static constexpr int TUNE_RATE = AudioSynth::SAMPLE_RATE / 2;
    static std::shared_ptr<AudioClip> LoopTune(std::string name, const std::vector<AudioSynth::Note>& melody,
                                               const std::vector<AudioSynth::Note>& bass,
                                               float beatsPerMinute, float volume);

    // Claps scattered over `seconds`, densest in the middle, each a short bright noise tick.
    static std::shared_ptr<AudioClip> Claps(std::string name, float seconds, float clapsPerSecond,
                                            float volume, unsigned seed);
};
