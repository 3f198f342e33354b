#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Debug.h"

namespace {

// A sample in -1..1 as 16 bits, rounded to the nearest step.
Sint16 ToS16(float v) { return static_cast<Sint16>(static_cast<int>(v * 32767.0f + 32768.5f) - 32768); }

// The clip as 16-bit stereo at `frequency`: resampled by linear interpolation, mono copied to both sides,
// clipped to full scale. A few instructions a sample, and the buffer exactly as long as the sound.
std::vector<Sint16> ToDeviceFormat(const AudioClip& clip, int frequency) {
    std::vector<Sint16> out;
    const size_t inFrames = static_cast<size_t>(clip.frames());
    const int inChannels = clip.channels();
    if ((inChannels != 1 && inChannels != 2) || frequency <= 0 || clip.sampleRate() <= 0 || inFrames == 0)
        return out;
    const float* in = clip.samples().data();
    const auto stride = static_cast<size_t>(inChannels);
    if (inChannels == 1 &&
        static_cast<std::int64_t>(frequency) == 2 * static_cast<std::int64_t>(clip.sampleRate())) {
        // The music's case, at half the device's rate: every sample, then the midpoint to the next one.
        out.resize((2 * inFrames - 1) * 2);
        Sint16* o = out.data();
        for (size_t k = 0; k < inFrames; ++k) {
            const float a = std::clamp(in[k], -1.0f, 1.0f);
            const Sint16 sa = ToS16(a);
            *o++ = sa;
            *o++ = sa;
            if (k + 1 == inFrames) break;
            const Sint16 mid = ToS16(0.5f * (a + std::clamp(in[k + 1], -1.0f, 1.0f)));
            *o++ = mid;
            *o++ = mid;
        }
        return out;
    }
    // Positions in the clip step in 32.32 fixed point.
    const auto step =
        static_cast<std::uint64_t>(std::ldexp(static_cast<double>(clip.sampleRate()) / frequency, 32));
    const size_t outFrames = static_cast<size_t>((static_cast<std::uint64_t>(inFrames - 1) << 32) / step) + 1;
    out.resize(outFrames * 2);
    std::uint64_t at = 0;
    for (size_t i = 0; i < outFrames; ++i, at += step) {
        const auto k = static_cast<size_t>(at >> 32);
        const float f = static_cast<float>(at & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float* a = in + k * stride;
        const float* b = in + std::min(k + 1, inFrames - 1) * stride;
        const float left = a[0] + f * (b[0] - a[0]);
        const float right = inChannels == 2 ? a[1] + f * (b[1] - a[1]) : left;
        out[2 * i] = ToS16(std::clamp(left, -1.0f, 1.0f));
        out[2 * i + 1] = ToS16(std::clamp(right, -1.0f, 1.0f));
    }
    return out;
}

}  // namespace

bool SdlAudioDevice::Open() {
    if (open_) return true;
    if (abandoned_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogError(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    // Always this format: SDL converts to whatever the hardware takes.
    SDL_AudioSpec want{};
    want.freq = FREQUENCY;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<Sint16*>(stream),
                                                static_cast<size_t>(bytes) / sizeof(Sint16));
    };
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        Debug::LogError(std::string("No audio: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    open_ = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (!open_) return;
    SDL_CloseAudioDevice(device_);  // waits for the mixing thread, which reads the chunks
    device_ = 0;
    for (Voice& v : voices_) v = {};
    chunks_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudioDevice::Abandon() {
    if (!open_) return;
    SDL_LockAudioDevice(device_);
    for (Voice& v : voices_) v = {};
    SDL_UnlockAudioDevice(device_);
    // From here the mixing thread plays silence and reads no chunk.
    SDL_PauseAudioDevice(device_, 1);
    chunks_.clear();
    open_ = false;
    abandoned_ = true;
}

void SdlAudioDevice::Mix(Sint16* out, size_t samples) {
    std::fill(out, out + samples, Sint16{0});
    for (Voice& v : voices_) {
        size_t done = 0;
        while (v.sound && done < samples) {
            const std::vector<Sint16>& in = *v.sound;
            const size_t n = std::min(samples - done, in.size() - v.at);
            for (size_t i = 0; i < n; ++i) {
                const int mixed = out[done + i] + in[v.at + i] * v.volume / MAX_VOLUME;
                out[done + i] = static_cast<Sint16>(std::clamp(mixed, -32768, 32767));
            }
            done += n;
            v.at += n;
            if (v.at < in.size()) continue;
            if (v.loop && !in.empty())
                v.at = 0;
            else
                v = {};  // a finished one-shot frees its voice
        }
    }
}

const std::vector<Sint16>* SdlAudioDevice::SoundFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return &it->second.samples;
    Converted c;
    c.clip = clip;
    c.samples = ToDeviceFormat(*clip, FREQUENCY);
    if (c.samples.empty()) {
        Debug::LogError("Cannot convert the sound " + clip->name());
        return nullptr;
    }
    return &chunks_.emplace(clip.get(), std::move(c)).first->second.samples;
}

int SdlAudioDevice::ToVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MAX_VOLUME);
}

VoiceId SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->frames() == 0) return 0;
    const std::vector<Sint16>* sound = SoundFor(clip);
    if (!sound || sound->empty()) return 0;
    SDL_LockAudioDevice(device_);
    VoiceId id = 0;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& v = voices_[channel];
        if (v.sound) continue;
        id = (next_++ << 8) | static_cast<VoiceId>(channel);
        v = {sound, 0, ToVolume(volume), loop, id};
        break;
    }
    SDL_UnlockAudioDevice(device_);
    return id;
}

SdlAudioDevice::Voice* SdlAudioDevice::VoiceOf(VoiceId voice) {
    if (!voice || !open_) return nullptr;
    const auto channel = static_cast<int>(voice & 0xFF);
    return channel < CHANNELS && voices_[channel].sound && voices_[channel].id == voice ? &voices_[channel]
                                                                                        : nullptr;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (!open_) return;
    SDL_LockAudioDevice(device_);
    if (Voice* v = VoiceOf(voice)) *v = {};
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (!open_) return;
    SDL_LockAudioDevice(device_);
    if (Voice* v = VoiceOf(voice)) v->volume = ToVolume(volume);
    SDL_UnlockAudioDevice(device_);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (!open_) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = const_cast<SdlAudioDevice*>(this)->VoiceOf(voice) != nullptr;
    SDL_UnlockAudioDevice(device_);
    return playing;
}
