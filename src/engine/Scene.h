#pragma once
// Owns the scene's objects and runs the frame: Start, Update, routines, systems (tweens and the
// like), LateUpdate, then the deferred destructions. Scene::Active() is the scene the game runs in.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

class Scene;

// Something the scene ticks once a frame after the components' Update (tweens, particles, ...).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void Tick(float dt) = 0;
};

// A template: builds a fresh object tree in the scene and returns its root.
using TemplateBuilder = std::function<GameObject*(Scene&)>;

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene created last that still exists, or nullptr.
    static Scene* Active() { return active_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destruction waits until the end of the frame (or the next Step, if called between frames).
    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);

    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // Builds a registered template; nullptr (and an error line) for an unknown name.
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // A fresh copy of an object built from a registered template.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    // The first object active in the hierarchy with this tag, or nullptr.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Listed(c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Listed(c, includeInactive)) out.push_back(t);
        return out;
    }

    template <class T>
    T& GetSystem() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>());
        systemIndex_[key] = systems_.size() - 1;
        return static_cast<T&>(*systems_.back());
    }

    // One frame that lasted `measuredSeconds` of wall time (a forced fixed step overrides it).
    void Step(float measuredSeconds);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Room for count top-level objects, so that objects parked at the top level later (a pool's, in the
    // middle of a run) take no new memory.
    void ReserveRoots(size_t count) {
        if (count > roots_.capacity()) roots_.reserve(std::max(count, roots_.capacity() * 2));
    }
    RoutineScheduler& routines() { return routines_; }
    size_t ObjectCount() const;

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Register(Component* c) {
        c->order_ = nextOrder_++;
        components_.push_back(c);
    }
    // Brings the component's entry in the walk list in line with isActiveAndEnabled(); called after every
    // change of it (switching objects or components, waking, destruction).
    void SyncActive(Component* c);
    // Drops the entries that no longer count; never during a walk.
    void CompactActive();
    // Calls f on every component that is active and enabled when the walk reaches it, in creation order,
    // up to those created from `limit` on. Components switched on during the walk are met if they come
    // after the one being called, as a walk over every component would.
    template <class F>
    void WalkActive(std::uint64_t limit, F&& f);
    void Reparent(GameObject* object, GameObject* newParent);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void TearDown(GameObject* object);
    void FlushDestroyed();
    void ReleaseDestroyed();
    static bool Listed(const Component* c, bool includeInactive) {
        return !c->destroyed_ && (includeInactive || c->gameObject()->activeInHierarchy());
    }

    static Scene* active_;
    Scene* previousActive_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // every live component, in creation order
    // The active and enabled ones, in creation order, so that a frame costs nothing for pooled or
    // switched-off objects. Entries whose component stopped counting stay (marked) until the next compaction.
    std::vector<Component*> walked_;
    size_t staleActive_ = 0;
    size_t walkAt_ = 0;
    bool walking_ = false;
    std::uint64_t nextOrder_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::map<std::string, TemplateBuilder> templates_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::map<std::type_index, size_t> systemIndex_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    bool stepping_ = false;
};
