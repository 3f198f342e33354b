/*
 * Holds the part of a component's life that its owner and scene share: switching it on or off runs
 * the matching hook when it is live, and coroutines are passed to the scene's routines_ with this
 * component as their key.
 */
#include "engine/Component.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

Transform& Component::transform() const { return owner_->transform; }
Scene& Component::scene() const { return *owner_->scene(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Not live yet, or no longer: only the flag changes and no hook runs, but the scene's list
    // must still learn of it.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || destroyed_) {
        if (owner_) owner_->scene()->SyncActive(this);
        return;
    }
    if (on)
        OnEnable();
    else
        OnDisable();
    // Comes after the hook, so the list is synced with whatever state the hook left.
    owner_->scene()->SyncActive(this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (owner_ ? owner_->name : std::string("?")) + "' is inactive");
        return 0;
    }
    return owner_->scene()->routines_.Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { owner_->scene()->routines_.Stop(id); }
void Component::StopAllCoroutines() { owner_->scene()->routines_.StopAll(this); }
