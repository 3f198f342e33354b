#pragma once
// A sound emitter on a scene object: one-shot effects at a volume scale, and one clip of its own that can
// loop (music) with a volume that can change while it plays. Switching the object off or destroying it
// stops its own clip; one-shots already started play out.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays `oneShot` once at volume × volumeScale, alongside anything else.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

  private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    VoiceId voice_ = 0;
    float appliedVolume_ = -1;
};
