#pragma once
// Plays animation clips on an object and its children, driven by named triggers: SetTrigger("attack") plays
// the clip bound to "attack" (or the clip of that name) from its start; when a clip that does not loop
// ends, the animator returns to its default clip, or holds the last frame when there is none. A trigger
// that names no clip is ignored.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

class Animator : public Component {
  public:
    float speed = 1;
    // Played from the first frame and after every clip that does not loop; "" for none.
    std::string defaultClip;

    void AddClip(AnimationClip clip);
    void BindTrigger(std::string trigger, std::string clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }

    void SetTrigger(std::string_view trigger);
    void Play(std::string_view clip);
    void StopPlayback();
    const std::string& currentClip() const { return current_; }
    float currentTime() const { return time_; }
    bool IsPlaying(std::string_view clip) const { return !current_.empty() && current_ == clip; }
    // Advances by dt seconds and applies the clip; Update calls it with the frame time.
    void Advance(float dt);

  protected:
    void Start() override;
    void Update() override;

  private:
    const AnimationClip* Find(std::string_view name) const;
    void Apply(const AnimationClip& clip, float t);

    std::vector<AnimationClip> clips_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::string current_;
    float time_ = 0;
};
