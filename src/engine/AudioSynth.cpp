/*
 * Builds clips by computing their samples one at a time into a float buffer, which is then moved
 * into a mono AudioClip. Blip, Chime and NoiseBurst shape their sound with an envelope and finish
 * with Edges; Tune lays two note lists over each other through Voice, which fades each note
 * separately. Where several tones add up, Limit brings the sum back into range. No state is kept
 * between calls, so equal arguments give equal samples.
 */
#include "engine/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace {

size_t Frames(float seconds) {
    // Negative lengths count as 0 and fractions are dropped: 0.004 s is 176.4 samples, so 176.
    return static_cast<size_t>(std::max(seconds, 0.0f) * AudioSynth::SAMPLE_RATE);
}

// Short fades at both ends so that a sound never starts or stops with a click.
void Edges(std::vector<float>& s, float fadeSeconds = 0.004f) {
    // At most half the sound, so the two fades never overlap; with 0 or 1 samples n is 0 and the
    // division below is not reached.
    size_t n = std::min(Frames(fadeSeconds), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void Limit(std::vector<float>& s) {
    // tanh leaves quiet samples nearly unchanged and bends loud ones towards ±1, where a hard cut
    // would distort more harshly.
    for (float& v : s) v = std::tanh(v);
}

}  // namespace

float AudioSynth::MidiToHz(int midi) {
    // Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::shared_ptr<AudioClip> AudioSynth::Blip(std::string name, float startHz, float endHz, float seconds,
                                            float volume, Wave wave) {
    std::vector<float> s(Frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(s.size());
        // Glides by equal ratios, as pitch is heard: 200 to 800 Hz passes 400 halfway. Both
        // frequencies must be above 0.
        float hz = startHz * std::pow(endHz / startHz, t);
        // The phase is summed because hz changes with each sample; multiplying the current hz by
        // the time would bend the pitch wrongly.
        phase += hz / SAMPLE_RATE;
        // Full level is reached at a fortieth of the length; by the end the decay is down to about
        // 0.02.
        float env = std::min(1.0f, t * 40.0f) * std::exp(-4.0f * t);
        s[i] = volume * env * Oscillate(wave, phase);
    }
    Edges(s);
    return std::make_shared<AudioClip>(std::move(name), SAMPLE_RATE, 1, std::move(s));
}

std::shared_ptr<AudioClip> AudioSynth::Chime(std::string name, const std::vector<float>& hz, float spacing,
                                             float ring, float volume) {
    // The empty case is split off because size() - 1 would wrap around. Three notes 0.1 s apart
    // with a ring of 0.5 s make 0.7 s.
    float total = spacing * static_cast<float>(hz.empty() ? 0 : hz.size() - 1) + ring;
    std::vector<float> s(Frames(total));
    for (size_t k = 0; k < hz.size(); ++k) {
        size_t start = Frames(spacing * static_cast<float>(k));
        // Each note sounds on to the end of the clip, over the ones struck after it, which is why
        // the sum needs Limit.
        for (size_t i = start; i < s.size(); ++i) {
            float t = static_cast<float>(i - start) / SAMPLE_RATE;
            float env = std::min(1.0f, t * 300.0f) * std::exp(-5.0f * t / std::max(ring, 0.01f));
            float f = hz[k];
            // The upper partials are not whole multiples of f, which gives the metallic colour,
            // and they die away sooner than the fundamental.
            float v = std::sin(2 * Mathf::PI * f * t) +
                      0.4f * std::sin(2 * Mathf::PI * 2.76f * f * t) * std::exp(-6 * t) +
                      0.2f * std::sin(2 * Mathf::PI * 5.4f * f * t) * std::exp(-12 * t);
            s[i] += volume * env * v * 0.6f;
        }
    }
    Limit(s);
    Edges(s);
    return std::make_shared<AudioClip>(std::move(name), SAMPLE_RATE, 1, std::move(s));
}

std::shared_ptr<AudioClip> AudioSynth::NoiseBurst(std::string name, float seconds, float brightness,
                                                  float volume, unsigned seed) {
    std::vector<float> s(Frames(seconds));
    // The + 1 keeps seed 0 from giving state 0, which the xorshift below could never leave.
    std::uint32_t state = seed * 2654435761u + 1;
    float low = 0;
    // The floor keeps some signal at brightness 0; at 1 the filter passes the noise unchanged.
    const float a = Mathf::Clamp(brightness, 0.02f, 1.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        low += a * (white - low);  // one-pole low-pass
        float t = static_cast<float>(i) / static_cast<float>(s.size());
        s[i] = volume * low * std::min(1.0f, t * 100.0f) * std::exp(-5.0f * t);
    }
    Edges(s);
    return std::make_shared<AudioClip>(std::move(name), SAMPLE_RATE, 1, std::move(s));
}

namespace {
// Adds one line of notes to s, end to end from the start, so that several voices can share a
// buffer.
void Voice(std::vector<float>& s, const std::vector<AudioSynth::Note>& notes, float secondsPerBeat,
           float gain, AudioSynth::Wave wave, float decay) {
    size_t at = 0;
    for (const AudioSynth::Note& n : notes) {
        size_t len = Frames(n.beats * secondsPerBeat);
        if (n.midi >= 0) {
            float hz = AudioSynth::MidiToHz(n.midi);
            // At most a quarter of the note, so fade-in and fade-out stay apart. It also softens
            // the triangle wave, which starts at its peak.
            size_t fade = std::min<size_t>(len / 4, Frames(0.01f));
            // Lengths rounded note by note may not match the buffer's length, rounded once from
            // the total, hence the second bound.
            for (size_t i = 0; i < len && at + i < s.size(); ++i) {
                float t = static_cast<float>(i) / AudioSynth::SAMPLE_RATE;
                float env = std::exp(-decay * t);
                if (i < fade) env *= static_cast<float>(i) / static_cast<float>(fade);
                if (len - i < fade) env *= static_cast<float>(len - i) / static_cast<float>(fade);
                s[at + i] += gain * env * AudioSynth::Oscillate(wave, hz * t);
            }
        }
        // Rests advance too; that is all they do.
        at += len;
    }
}
}  // namespace

std::shared_ptr<AudioClip> AudioSynth::Tune(std::string name, const std::vector<Note>& melody,
                                            const std::vector<Note>& bass, float beatsPerMinute,
                                            float volume) {
    const float spb = 60.0f / std::max(beatsPerMinute, 1.0f);
    float beats = 0, bassBeats = 0;
    for (const Note& n : melody) beats += n.beats;
    for (const Note& n : bass) bassBeats += n.beats;
    // Sized for the longer part; the shorter one is not repeated and leaves silence after it.
    std::vector<float> s(Frames(std::max(beats, bassBeats) * spb));
    Voice(s, melody, spb, volume, Wave::Triangle, 3.0f);
    Voice(s, bass, spb, volume * 0.8f, Wave::Sine, 1.5f);
    // Every note fades in and out by itself, so the loop's end meets its start at silence.
    Limit(s);
    return std::make_shared<AudioClip>(std::move(name), SAMPLE_RATE, 1, std::move(s));
}

float AudioSynth::Oscillate(Wave wave, double phase) {
    // floor rather than a cast, so negative phases wrap as well: -0.25 becomes 0.75.
    const float p = static_cast<float>(phase - std::floor(phase));
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * Mathf::PI * p);
        case Wave::Square:
            return p < 0.5f ? 0.7f : -0.7f;
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}
