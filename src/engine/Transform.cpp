/*
 * Works out world values by walking the chain of parents on every call, with nothing cached, so a
 * write to a local field shows at once in all descendants. The world setters go the other way:
 * they take a world value back through the parent and store the local one. SetParent joins the
 * two, reading world values before the move and writing them back after it.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
// An axis scaled to 0 has no inverse; 0 keeps infinities and NaNs out of the local fields.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_->children_[static_cast<size_t>(index)]->transform;
}

Transform* Transform::Find(std::string_view name) const {
    for (auto& child : owner_->children_)
        if (child->name == name) return &child->transform;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return -1;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent() ? parent()->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent() ? parent()->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order: offset, rotation, scale. Unrotated at position 10
    // with scale 2, a parent-space 14 gives (14 - 10) / 2 = 2.
    Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
    return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
            SafeDivide(unrotated.z, localScale.z)};
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent() ? parent()->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent() ? (parent()->rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::lossyScale() const {
    return parent() ? Vector3::Scale(parent()->lossyScale(), localScale) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    for (Transform* p = newParent; p; p = p->parent())
        if (p == this) return;  // would make a cycle
    // Read before Reparent, because these getters would follow the new chain afterwards.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    owner_->scene()->Reparent(owner_, newParent ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // The new parent's scale is divided out: a world scale of 6 under a parent of 2 becomes a
        // local 3.
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        localScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                      SafeDivide(worldScale.z, ps.z)};
    }
}
