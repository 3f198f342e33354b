#include "engine/TweenSystem.h"

#include <algorithm>

void TweenSystem::Add(TweenPtr tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::Tick(float dt) {
    // Tweens added by callbacks during this tick play from the next one. The list only grows here,
    // and each tween stays owned by it, so the raw pointer survives a reallocation.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed_ || t->parent_) continue;
        GameObject* object = t->target_.get();
        if (!object) {
            t->MarkKilled();
            continue;
        }
        if (t->playing_ && object->activeInHierarchy()) t->Step(dt);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->parent_; });
}

size_t TweenSystem::Count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const TweenPtr& t) { return !t->killed_ && !t->parent_; }));
}

void TweenSystem::KillAll() {
    for (TweenPtr& t : tweens_)
        if (!t->parent_) t->MarkKilled();
}
