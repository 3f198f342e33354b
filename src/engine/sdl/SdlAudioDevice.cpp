#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/Debug.h"

bool SdlAudioDevice::Open() {
    if (open_) return true;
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

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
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
