#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the world values derived
// from the chain of parents. The tree itself (parent, owned children) lives in GameObject.
#include <string_view>

#include "engine/Math.h"

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    // Moves this object under `parent` (nullptr: a root of the scene). With worldPositionStays the
    // object keeps its world position, rotation and (as far as representable) scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // The first direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;

    Vector3 position() const { return parent() ? parent()->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    // World scale as the product of the local scales; exact unless a rotated parent is scaled unevenly.
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  private:
    GameObject* owner_;
};
