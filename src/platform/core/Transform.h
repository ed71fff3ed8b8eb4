#pragma once
// Position, rotation and scale of a game object relative to its parent, and its place in the
// hierarchy. World values are computed from the chain of parents when asked and kept until this
// object or an ancestor changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        Touch();
    }
    void SetLocalRotation(const Quaternion& value) {
        localRotation_ = glm::normalize(value);
        Touch();
    }
    void SetLocalScale(const Vector3& value) {
        localScale_ = value;
        Touch();
    }
    Vector3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        localRotation_ = EulerDegrees(degrees);
        Touch();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
    // One change of the world placement (one stamp handed down the subtree, not two).
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns the object to face a world point, keeping +y up.
    void LookAt(const Vector3& worldPoint);

    // Changes whenever the world placement may have changed: this object or an ancestor got new
    // local values or a new parent. Caches of world values built from this object compare it.
    std::uint64_t worldStamp() const {
        NoteRead();
        return worldStamp_;
    }
    // The stamp of the latest change of any transform: while it stays, no world placement
    // anywhere has changed, so caches over many objects can skip checking each one.
    static std::uint64_t lastChange() { return lastStamp_; }
    // Rises whenever any transform gets a new parent or leaves one.
    static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }

    Transform* parent() const { return parent_; }
    Transform& root();
    // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    Vector3 LocalPositionOf(const Vector3& world) const;
    Quaternion LocalRotationOf(const Quaternion& world) const;
    // Every change of local values or parent takes a fresh stamp from one rising counter and hands
    // it down the subtree, so a world stamp is never seen twice for different placements. Moves
    // are far fewer than the asks for world values (physics queries ask many times a step).
    //
    // A part of the subtree that nobody has asked anything of since its last stamp is passed
    // over: its stamp is newer than anything a cache holds, so it already tells every cache to
    // rebuild. A car's body meshes, which only the renderer asks for, are stamped once between two
    // drawn frames instead of at every move; headless, where nothing asks, not at all.
    void Touch() {
        localMatrixKept_ = false;
        StampSubtree(++lastStamp_);
    }
    void StampSubtree(std::uint64_t stamp);
    // Every ask of the stamp or of a kept world value comes through here first.
    void NoteRead() const {
        if (unasked_) NoteFirstRead();
    }
    void NoteFirstRead() const;
    static inline std::uint64_t lastStamp_ = 0;
    static inline std::uint64_t hierarchyChanges_ = 0;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = kIdentityRotation;
    Vector3 localScale_{1.0f};
    std::uint64_t worldStamp_ = 0;
    // Nothing has asked this object or any below it for its stamp or a kept world value since it
    // was stamped. While it holds here, it holds for the whole subtree.
    mutable bool unasked_ = false;
    // The local matrix, kept until the next change of this object: children of a moving object
    // keep theirs while only the parent moves.
    mutable bool localMatrixKept_ = false;
    mutable Matrix4 localMatrix_{1.0f};
    // Each kept world value with the world stamp it was computed under (0: none yet).
    mutable std::uint64_t worldMatrixStamp_ = 0;
    mutable Matrix4 worldMatrix_{1.0f};
    mutable std::uint64_t positionStamp_ = 0;
    mutable Vector3 position_{0.0f};
    mutable std::uint64_t rotationStamp_ = 0;
    mutable Quaternion rotation_ = kIdentityRotation;
};

}  // namespace forecourt
