/*
 * Runs component hooks when a component is attached or the object's effective active state
 * changes. SetActive changes the object's own flag, and RefreshHierarchy combines it with the
 * parent's state, calls the hooks here and then descends into the children. Hooks may call back
 * into this code, so flags are set before a hook runs and tested again after it.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

GameObject::GameObject(Scene* scene, std::string n)
    : name(std::move(n)), scene_(scene), life_(std::make_shared<GameObject*>(this)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched the object off, disabled the component or destroyed it, so all
        // three are tested afresh.
        if (c->enabled_ && activeInHierarchy_ && !c->destroyed_) c->OnEnable();
    }
    scene_->SyncActive(c);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // A child switched off by itself stays inactive whatever its parent does, so the walk stops
    // there and spares its subtree.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Indexes, not iterators: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && activeInHierarchy_) c->OnEnable();
        } else {
            // Routines end even for a disabled component, and before OnDisable runs.
            scene_->routines_.StopAll(c);
            if (c->enabled_ && c->awoken_) c->OnDisable();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) scene_->SyncActive(components_[i].get());
    if (activeInHierarchy_ != now) return;  // a hook switched us back; that call already walked below
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy(now);
}
