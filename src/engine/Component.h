#pragma once
// Base of every behaviour attached to a scene object. The scene calls the lifecycle hooks in a fixed
// order (Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy); subclasses override them.
#include <cstdint>

#include "engine/Routine.h"

class GameObject;
class Transform;
class Scene;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object that is active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; the scene resumes it each frame until it ends,
    // this object is switched off or destroyed, or it is stopped. Returns 0 when it could not start.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // The scene's walk list (see Scene::SyncActive): creation order, an entry in it, and whether it counts.
    std::uint64_t order_ = 0;
    bool listed_ = false;
    bool counted_ = false;
};
