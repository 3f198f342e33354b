#pragma once
// A scene object: name, tag, active flag, transform, components and owned children.
// Objects are created and destroyed through their Scene; a parent owns its children.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

class Scene;
class GameObject;

// A reference that notices when its object is gone.
class ObjectRef {
  public:
    ObjectRef() = default;
    GameObject* get() const {
        auto p = life_.lock();
        return p ? *p : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

  private:
    friend class GameObject;
    explicit ObjectRef(std::weak_ptr<GameObject*> life) : life_(std::move(life)) {}
    std::weak_ptr<GameObject*> life_;
};

class GameObject {
  public:
    GameObject(Scene* scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    Transform transform{this};

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching off calls OnDisable on every enabled component below and ends their routines;
    // switching on wakes components not yet awake and calls OnEnable.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    ObjectRef Ref() const { return ObjectRef(life_); }
    // The registered template this object was built from ("" when built by hand).
    const std::string& templateName() const { return templateName_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Room for `count` children, so that moving pooled objects under this one later takes no memory.
    void ReserveChildren(size_t count) { children_.reserve(count); }

  private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchy(bool parentActive);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    std::string templateName_;
    std::shared_ptr<GameObject*> life_;
};
