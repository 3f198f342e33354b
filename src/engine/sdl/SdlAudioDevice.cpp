/*
 * Mixes the playing voices into the buffer that SDL asks for on its own thread. The voices are
 * shared between that thread and the callers, so callers change them under the device lock. A
 * voice points into the sounds kept per clip, which means that voices must be emptied, or the
 * mixing stopped, before those sounds are freed. Play hands out ids that stop matching once their
 * voice is freed or reused.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstdint>

#include "engine/Debug.h"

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
        // Undoes the start of the subsystem, because Close does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback begins to run here.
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
    // SDL does not clear the buffer, and the voices below are added to what it holds.
    std::fill(out, out + samples, Sint16{0});
    const size_t frames = samples / 2;
    constexpr size_t CHUNK = 256;  // frames read from a sound at a time
    Sint16 in[2 * CHUNK];
    for (Voice& v : voices_) {
        size_t done = 0;
        while (v.sound && done < frames) {
            // The smallest of the room left in the buffer, the rest of the sound and the scratch
            // buffer: a sound with 300 frames left is read as 256, then 44.
            const size_t n = std::min({frames - done, v.sound->frames() - v.at, CHUNK});
            v.sound->Read(v.at, n, in);
            Sint16* o = out + 2 * done;
            for (size_t i = 0; i < 2 * n; ++i) {
                const int mixed = o[i] + in[i] * v.volume / MAX_VOLUME;
                // Clamped after each voice, so a loud sum stays at the limit instead of wrapping:
                // 30000 plus 10000 at volume 64 gives 35000, stored as 32767.
                o[i] = static_cast<Sint16>(std::clamp(mixed, -32768, 32767));
            }
            done += n;
            v.at += n;
            if (v.at < v.sound->frames()) continue;
            if (v.loop)
                v.at = 0;
            else
                v = {};  // a finished one-shot frees its voice
        }
    }
}

const AudioDeviceSound* SdlAudioDevice::SoundFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return &it->second;
    AudioDeviceSound sound(clip, FREQUENCY);
    if (sound.frames() == 0) {
        Debug::LogError("Cannot convert the sound " + clip->name());
        return nullptr;
    }
    // Elements of an unordered_map keep their address when others are added, so voices may hold
    // this pointer.
    return &chunks_.emplace(clip.get(), std::move(sound)).first->second;
}

int SdlAudioDevice::ToVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MAX_VOLUME);
}

VoiceId SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->frames() == 0) return 0;
    // Looked up before locking, so that preparing a new sound does not hold up the mixing thread.
    const AudioDeviceSound* sound = SoundFor(clip);
    if (!sound) return 0;
    SDL_LockAudioDevice(device_);
    VoiceId id = 0;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& v = voices_[channel];
        if (v.sound) continue;
        // The low 8 bits hold the channel and the rest a running number: number 5 on channel 3
        // gives 1283. With all channels busy the id stays 0 and nothing plays.
        id = (next_++ << 8) | static_cast<VoiceId>(channel);
        v = {sound, 0, ToVolume(volume), loop, id};
        break;
    }
    SDL_UnlockAudioDevice(device_);
    return id;
}

// Call it with the device locked. The whole id is compared, so an old id does not reach a newer
// sound on the same channel.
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
