#include "audio/SoundShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>

#include "engine/Math.h"

namespace {

constexpr float RATE = static_cast<float>(AudioSynth::SAMPLE_RATE);

size_t FramesOf(float seconds, float rate = RATE) {
    return static_cast<size_t>(std::max(seconds, 0.0f) * rate);
}

// A small xorshift generator so that a sound's noise depends only on its seed.
struct Noise {
    explicit Noise(unsigned seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
    float Next() {  // in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Unit() { return (Next() + 1.0f) * 0.5f; }
    std::uint32_t state;
};

// A sine of fixed frequency as a unit vector turned by a fixed angle each sample: no trigonometry per
// sample. Double precision and a periodic renormalisation keep it on the circle for minutes of sound.
struct Phasor {
    explicit Phasor(float hz, float rate = RATE) {
        const double w = 2.0 * 3.14159265358979323846 * hz / rate;
        c = std::cos(w);
        s = std::sin(w);
    }
    float Next() {
        const float out = static_cast<float>(y);
        const double nx = x * c - y * s, ny = x * s + y * c;
        x = nx;
        y = ny;
        if ((++n & 1023) == 0) {
            const double m = 1.0 / std::sqrt(x * x + y * y);
            x *= m;
            y *= m;
        }
        return out;
    }
    double c, s, x = 1, y = 0;
    std::uint32_t n = 0;
};

// exp(-rate * t) sampled: one multiplication per sample.
struct Decay {
    explicit Decay(float ratePerSecond, float rate = RATE) : step(std::exp(-ratePerSecond / rate)) {}
    float Next() {
        const float out = static_cast<float>(v);
        v *= step;
        return out;
    }
    double step, v = 1;
};

// A few milliseconds of fade at both ends, so no clip starts or stops with a click.
void FadeEdges(std::vector<float>& s) {
    const size_t n = std::min(FramesOf(0.004f), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void LimitPeak(std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak <= SoundShapes::PEAK) return;
    const float g = SoundShapes::PEAK / peak;
    for (float& v : s) v *= g;
}

std::shared_ptr<AudioClip> MakeClip(std::string name, std::vector<float> s) {
    LimitPeak(s);
    FadeEdges(s);
    return std::make_shared<AudioClip>(std::move(name), AudioSynth::SAMPLE_RATE, 1, std::move(s));
}

// Adds one bell strike at `start`: the fundamental and two quickly fading inharmonic partials.
void Strike(std::vector<float>& s, size_t start, float hz, float ring, float volume) {
    Phasor f1(hz), f2(hz * 2.76f), f3(hz * 5.4f);
    Decay body(5.0f / std::max(ring, 0.01f)), p2(6.0f), p3(12.0f);
    const float attack = RATE / 300.0f;  // samples to full strength
    for (size_t i = start; i < s.size(); ++i) {
        const float k = static_cast<float>(i - start);
        const float env = std::min(1.0f, k / attack) * body.Next();
        const float v = f1.Next() + 0.4f * f2.Next() * p2.Next() + 0.2f * f3.Next() * p3.Next();
        s[i] += volume * 0.6f * env * v;
    }
}

// Where each note of a run starts, in frames, and (last) where the run ends.
std::vector<size_t> NoteStarts(float rate, const std::vector<AudioSynth::Note>& notes, float secondsPerBeat) {
    std::vector<size_t> at{0};
    for (const AudioSynth::Note& note : notes)
        at.push_back(at.back() + FramesOf(note.beats * secondsPerBeat, rate));
    return at;
}

// Adds the notes [first, last) of a run, each with its own fade in and out and a decay from its start.
void Notes(std::vector<float>& s, float rate, const std::vector<AudioSynth::Note>& notes,
           const std::vector<size_t>& starts, size_t first, size_t last, float gain, bool plucked) {
    for (size_t n = first; n < last; ++n) {
        const AudioSynth::Note& note = notes[n];
        const size_t at = starts[n], len = starts[n + 1] - starts[n];
        if (note.midi < 0) continue;
        const float hz = AudioSynth::MidiToHz(note.midi);
        Phasor one(hz, rate), two(hz * 2, rate), three(hz * 3, rate);
        Decay env(plucked ? 3.0f : 1.5f, rate), bright(plucked ? 9.0f : 4.0f, rate);
        const size_t fade = std::min<size_t>(len / 4, FramesOf(0.012f, rate));
        for (size_t i = 0; i < len && at + i < s.size(); ++i) {
            float e = env.Next();
            if (i < fade) e *= static_cast<float>(i) / static_cast<float>(fade);
            if (len - i < fade) e *= static_cast<float>(len - i) / static_cast<float>(fade);
            // Upper harmonics fade faster than the note: a soft pluck, or a round bass.
            const float b = bright.Next();
            const float v = plucked ? one.Next() + b * (0.35f * two.Next() + 0.15f * three.Next())
                                    : one.Next() + 0.2f * b * two.Next();
            s[at + i] += gain * e * v;
        }
    }
}

// Adds a run of notes. Its notes own stretches of the samples that do not overlap, so the later half of
// them is made on a second thread while this one makes the first: every sample gets exactly the additions,
// in the order, that one thread would give it.
void Line(std::vector<float>& s, float rate, const std::vector<AudioSynth::Note>& notes, float secondsPerBeat,
          float gain, bool plucked) {
    const std::vector<size_t> starts = NoteStarts(rate, notes, secondsPerBeat);
    size_t half = 0;
    while (half < notes.size() && starts[half] < starts.back() / 2) ++half;
    auto later = std::async(std::launch::async,
                            [&] { Notes(s, rate, notes, starts, half, notes.size(), gain, plucked); });
    Notes(s, rate, notes, starts, 0, half, gain, plucked);
    later.get();
}

}  // namespace

std::shared_ptr<AudioClip> SoundShapes::Mix(std::string name, const std::vector<Layer>& layers) {
    size_t total = 0;
    for (const Layer& l : layers)
        if (l.clip) total = std::max(total, FramesOf(l.at) + static_cast<size_t>(l.clip->frames()));
    std::vector<float> s(total);
    for (const Layer& l : layers) {
        if (!l.clip) continue;
        const size_t start = FramesOf(l.at);
        const std::vector<float>& in = l.clip->samples();
        const size_t channels = static_cast<size_t>(l.clip->channels());
        for (size_t i = 0; i < static_cast<size_t>(l.clip->frames()); ++i)
            s[start + i] += l.gain * in[i * channels];
    }
    return MakeClip(std::move(name), std::move(s));
}

std::shared_ptr<AudioClip> SoundShapes::HeldTone(std::string name, const Tone& tone) {
    std::vector<float> s(FramesOf(tone.seconds));
    const float n = static_cast<float>(std::max<size_t>(s.size(), 1));
    const float glide = std::log(tone.endHz / tone.startHz);
    Phasor vibrato(tone.vibratoHz);
    const float depth = tone.vibratoCents / 1200.0f * std::log(2.0f);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = static_cast<float>(i) / n;  // 0..1 through the sound
        const float t = static_cast<float>(i) / RATE;
        phase += tone.startHz * std::exp(glide * u + depth * vibrato.Next()) / RATE;
        const float left = tone.seconds - t;
        const float env =
            std::min({1.0f, t / std::max(tone.attack, 1e-3f), left / std::max(tone.release, 1e-3f)});
        s[i] = tone.volume * std::max(env, 0.0f) * AudioSynth::Oscillate(tone.wave, phase);
    }
    return MakeClip(std::move(name), std::move(s));
}

std::shared_ptr<AudioClip> SoundShapes::Bells(std::string name, const std::vector<float>& hz, float spacing,
                                              float ring, float volume) {
    const float total = spacing * static_cast<float>(hz.empty() ? 0 : hz.size() - 1) + ring;
    std::vector<float> s(FramesOf(total));
    for (size_t k = 0; k < hz.size(); ++k)
        Strike(s, FramesOf(spacing * static_cast<float>(k)), hz[k], ring, volume);
    return MakeClip(std::move(name), std::move(s));
}

std::shared_ptr<AudioClip> SoundShapes::LoopTune(std::string name,
                                                 const std::vector<AudioSynth::Note>& melody,
                                                 const std::vector<AudioSynth::Note>& bass,
                                                 float beatsPerMinute, float volume) {
    const float spb = 60.0f / std::max(beatsPerMinute, 1.0f);
    float beats = 0, bassBeats = 0;
    for (const AudioSynth::Note& n : melody) beats += n.beats;
    for (const AudioSynth::Note& n : bass) bassBeats += n.beats;
    const float rate = static_cast<float>(TUNE_RATE);
    std::vector<float> s(FramesOf(std::max(beats, bassBeats) * spb, rate));
    Line(s, rate, melody, spb, volume, true);
    Line(s, rate, bass, spb, volume * 0.8f, false);
    LimitPeak(s);
    // No edge fades: the notes already meet at silence, and a fade would dip the loop's join.
    return std::make_shared<AudioClip>(std::move(name), TUNE_RATE, 1, std::move(s));
}

std::shared_ptr<AudioClip> SoundShapes::NoiseSweep(std::string name, float seconds, float fromBrightness,
                                                   float toBrightness, float peakAt, float volume,
                                                   unsigned seed) {
    std::vector<float> s(FramesOf(seconds));
    const float n = static_cast<float>(std::max<size_t>(s.size(), 1));
    const float peak = Mathf::Clamp(peakAt, 0.05f, 0.95f);
    Noise noise(seed);
    float low = 0, lower = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = static_cast<float>(i) / n;
        const float a = Mathf::Clamp(Mathf::LerpUnclamped(fromBrightness, toBrightness, u), 0.01f, 1.0f);
        // Two one-pole low-passes: a gentler, airier noise than one.
        low += a * (noise.Next() - low);
        lower += a * (low - lower);
        const float fall = 1.0f - (u - peak) / (1.0f - peak);
        const float env = u < peak ? u / peak : fall * std::sqrt(fall);
        s[i] = volume * env * lower * 1.6f;
    }
    return MakeClip(std::move(name), std::move(s));
}

std::shared_ptr<AudioClip> SoundShapes::Claps(std::string name, float seconds, float clapsPerSecond,
                                              float volume, unsigned seed) {
    std::vector<float> s(FramesOf(seconds));
    Noise noise(seed);
    const int count = static_cast<int>(seconds * clapsPerSecond);
    const size_t clapLength = FramesOf(0.03f);
    for (int k = 0; k < count; ++k) {
        // Two uniform draws averaged: claps gather in the middle, the crowd swells and thins out.
        const float where = (noise.Unit() + noise.Unit()) * 0.5f;
        const size_t start = static_cast<size_t>(where * static_cast<float>(s.size()));
        const float loud = volume * (0.4f + 0.6f * noise.Unit());
        const float tone = 0.35f + 0.5f * noise.Unit();  // each pair of hands sounds a little different
        float low = 0, prev = 0;
        Decay fade(140.0f);
        for (size_t i = 0; i < clapLength && start + i < s.size(); ++i) {
            low += tone * (noise.Next() - low);
            const float snap = low - prev;  // a high-pass: a clap is mostly snap
            prev = low;
            s[start + i] += loud * (low * 0.5f + snap * 1.5f) * fade.Next();
        }
    }
    return MakeClip(std::move(name), std::move(s));
}
