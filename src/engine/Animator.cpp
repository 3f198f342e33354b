/*
 * Keeps the name and time of one current clip and writes its sampled values straight into the
 * target objects. SetTrigger resolves to Play, which applies the first frame; from then on Update
 * moves the time through Advance. An empty current name means nothing is playing, and the targets
 * keep their last values.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

// A clip of the same name is replaced in place, so names stay unique. If it is playing, playback
// goes on in the new clip at the same time.
void Animator::AddClip(AnimationClip clip) {
    for (AnimationClip& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

void Animator::BindTrigger(std::string trigger, std::string clip) {
    for (auto& [t, c] : triggers_)
        if (t == trigger) {
            c = std::move(clip);
            return;
        }
    triggers_.emplace_back(std::move(trigger), std::move(clip));
}

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
    for (auto& [t, c] : triggers_)
        if (t == trigger) {
            Play(c);
            return;
        }
    // Reached only without a binding: a trigger bound to an unknown clip does nothing, even if a
    // clip bears the trigger's name.
    if (Find(trigger)) Play(trigger);
}

void Animator::Play(std::string_view clip) {
    const AnimationClip* c = Find(clip);
    if (!c) return;
    current_ = c->name;
    time_ = 0;
    // Shows the first frame at once instead of leaving the old pose until the next Update.
    if (gameObject()) Apply(*c, 0);
}

void Animator::StopPlayback() { current_.clear(); }

void Animator::Start() {
    // A clip started before Start is not overridden by the default.
    if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float dt) {
    const AnimationClip* c = Find(current_);
    if (!c) return;
    time_ += dt * speed;
    float length = c->length();
    if (time_ >= length) {
        if (c->loop && length > 0) {
            // Keeps the overshoot so a loop does not drift: at length 1, a time of 1.05 becomes
            // 0.05. A loop of zero length takes the other branch, as fmod by zero gives no number.
            time_ = std::fmod(time_, length);
        } else {
            // The exact end pose is written first, because the default clip may not animate the
            // same properties.
            Apply(*c, length);
            // A default clip that does not loop is not restarted by its own end; it stops on its
            // last frame.
            const AnimationClip* d =
                defaultClip.empty() || defaultClip == c->name ? nullptr : Find(defaultClip);
            if (d) {
                current_ = d->name;
                time_ = 0;
                Apply(*d, 0);
            } else {
                current_.clear();
            }
            return;
        }
    }
    Apply(*c, time_);
}

namespace {
// An empty path gives the root itself; a step that finds no child gives null, and Apply skips that
// track.
Transform* ResolvePath(Transform* root, std::string_view path) {
    Transform* t = root;
    while (t && !path.empty()) {
        size_t slash = path.find('/');
        t = t->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t;
}
}  // namespace

void Animator::Apply(const AnimationClip& clip, float t) {
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = ResolvePath(&transform(), track.path);
        if (!target) continue;
        float v[4] = {0, 0, 0, 0};
        track.Sample(t, v);
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
                target->localPosition = {v[0], v[1], v[2]};
                break;
            case AnimatedProperty::LocalScale:
                target->localScale = {v[0], v[1], v[2]};
                break;
            case AnimatedProperty::RotationZ:
                target->localRotation = Quaternion::Euler(0, 0, v[0]);
                break;
            case AnimatedProperty::Color: {
                Color c{v[0], v[1], v[2], v[3]};
                if (auto* sr = target->gameObject()->GetComponent<SpriteRenderer>()) sr->color = c;
                if (auto* g = target->gameObject()->GetComponent<Graphic>()) g->color = c;
                break;
            }
        }
    }
}
