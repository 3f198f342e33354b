#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Debug.h"

bool SdlAudioDevice::Open() {
    if (open_) return true;
    if (abandoned_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogError(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogError(std::string("No audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format_, &channels);
    channels_ = channels;
    Mix_AllocateChannels(CHANNELS);
    open_ = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

namespace {

// The clip in the device's format when that is 16-bit or float samples of one or two channels (what the mixer
// asks for everywhere we run): resampled by linear interpolation, mono copied to both sides, clipped to full
// scale. A few instructions a sample, where SDL's converter spends dozens, and the buffer is exactly as long
// as the sound. False for any other device format.
bool ConvertDirectly(const AudioClip& clip, int frequency, Uint16 format, int channels,
                     std::vector<Uint8>& out) {
    if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || (channels != 1 && channels != 2) ||
        (clip.channels() != 1 && clip.channels() != 2) || frequency <= 0)
        return false;
    const float* in = clip.samples().data();
    const size_t inFrames = static_cast<size_t>(clip.frames());
    const int inChannels = clip.channels();
    const double step = static_cast<double>(clip.sampleRate()) / frequency;
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / step));
    const size_t bytes = format == AUDIO_S16SYS ? sizeof(Sint16) : sizeof(float);
    out.resize(outFrames * static_cast<size_t>(channels) * bytes);
    Sint16* s16 = reinterpret_cast<Sint16*>(out.data());
    float* f32 = reinterpret_cast<float*>(out.data());
    auto sampleAt = [&](size_t frame, int channel) {
        return in[frame * static_cast<size_t>(inChannels) +
                  static_cast<size_t>(std::min(channel, inChannels - 1))];
    };
    size_t o = 0;
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto k = static_cast<size_t>(at);
        const float f = static_cast<float>(at - static_cast<double>(k));
        const size_t next = std::min(k + 1, inFrames - 1);
        for (int c = 0; c < channels; ++c) {
            // A stereo clip on a mono device: both sides averaged.
            float v =
                inChannels == 2 && channels == 1
                    ? 0.5f * (sampleAt(k, 0) + sampleAt(k, 1) +
                              f * (sampleAt(next, 0) + sampleAt(next, 1) - sampleAt(k, 0) - sampleAt(k, 1)))
                    : sampleAt(k, c) + f * (sampleAt(next, c) - sampleAt(k, c));
            v = std::clamp(v, -1.0f, 1.0f);
            if (format == AUDIO_S16SYS)
                s16[o++] = static_cast<Sint16>(v * 32767.0f + (v < 0 ? -0.5f : 0.5f));
            else
                f32[o++] = v;
        }
    }
    return true;
}

}  // namespace

void SdlAudioDevice::Abandon() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_Pause(-1);
    SDL_PauseAudio(1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    open_ = false;
    abandoned_ = true;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    if (std::vector<Uint8> bytes; ConvertDirectly(*clip, frequency_, format_, channels_, bytes)) {
        Converted c;
        c.clip = clip;
        c.bytes = std::move(bytes);
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
        if (!c.chunk) return nullptr;
        return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        Debug::LogError(std::string("Cannot convert the sound ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    const size_t inBytes = clip->samples().size() * sizeof(float);
    cvt.len = static_cast<int>(inBytes);
    c.bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.bytes.data(), clip->samples().data(), inBytes);
    cvt.buf = c.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Debug::LogError(std::string("Cannot convert the sound ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    const Uint32 outBytes = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), outBytes);
    if (!c.chunk) return nullptr;
    return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

VoiceId SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->frames() == 0) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) return 0;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    VoiceId id = (next_++ << 8) | static_cast<VoiceId>(channel);
    voices_[channel] = id;
    return id;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (!voice) return -1;
    int channel = static_cast<int>(voice & 0xFF);
    return channel < CHANNELS && voices_[channel] == voice ? channel : -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        voices_[channel] = 0;
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}
