/*
 * Keeps a tree of objects whose placement is stored relative to the parent, and works out world
 * placement by climbing the parents. Setters given a world value first turn it into a local one,
 * then call Touch, which hands a new stamp down the subtree. Position, rotation and matrix getters
 * note the read, compare their own stamp with worldStamp_ and recompute only on a difference. Code
 * that writes a local field or parent_ directly must therefore call Touch afterwards.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

namespace forecourt {

Vector3 Transform::position() const {
    // Must come before the stamp check: with unasked_ still set, the parent's next move would skip
    // this object and the old position would pass as current.
    NoteRead();
    if (positionStamp_ != worldStamp_) {
        position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        positionStamp_ = worldStamp_;
    }
    return position_;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = LocalPositionOf(world);
    Touch();
}

Vector3 Transform::LocalPositionOf(const Vector3& world) const {
    return parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    NoteRead();
    if (rotationStamp_ != worldStamp_) {
        rotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        rotationStamp_ = worldStamp_;
    }
    return rotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation_ = LocalRotationOf(world);
    Touch();
}

Quaternion Transform::LocalRotationOf(const Quaternion& world) const {
    // Undoes the parent's turn: under a parent at 90 degrees about y, a world rotation of 120
    // about y is stored as 30. Normalizing keeps rounding from building up.
    return glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation) {
    // Each local value depends only on the parent, so both can be set before the one stamp.
    localPosition_ = LocalPositionOf(world);
    localRotation_ = LocalRotationOf(worldRotation);
    Touch();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Skipping a marked child skips its whole branch, which holds because nothing below a marked
// object is unmarked.
void Transform::StampSubtree(std::uint64_t stamp) {
    worldStamp_ = stamp;
    for (Transform* child : children_)
        if (!child->unasked_) child->StampSubtree(stamp);
    unasked_ = true;
}

// Can stop at the first unmarked ancestor, since everything above that one is unmarked too.
void Transform::NoteFirstRead() const {
    // An ancestor still marked unasked would pass this object over at its next move.
    for (const Transform* t = this; t && t->unasked_; t = t->parent_) t->unasked_ = false;
}

Matrix4 Transform::localToWorldMatrix() const {
    NoteRead();
    if (worldMatrixStamp_ == worldStamp_) return worldMatrix_;
    if (!localMatrixKept_) {
        // Translation times rotation times scale, written out: the two general products add
        // and multiply only zeros and ones around these terms, and a moving car's parts ask it
        // every step.
        localMatrix_ = glm::mat4_cast(localRotation_);
        // Scaling the rotation's columns applies scale before rotation, the same order as
        // TransformPoint.
        localMatrix_[0] *= localScale_.x;
        localMatrix_[1] *= localScale_.y;
        localMatrix_[2] *= localScale_.z;
        localMatrix_[3] = Vector4(localPosition_, 1.0f);
        localMatrixKept_ = true;
    }
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * localMatrix_ : localMatrix_;
    worldMatrixStamp_ = worldStamp_;
    return worldMatrix_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, 90 degrees about y and position (5,0,0), local
    // (0,0,1) becomes (0,0,2), (2,0,0), then (7,0,0).
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has lost its coordinate, so 0 is returned instead of dividing by
    // zero.
    auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return Vector3(safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
                   safeDivide(unrotated.z, localScale_.z));
}

void Transform::LookAt(const Vector3& worldPoint) {
    const Vector3 direction = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction));
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// Local values stay as they are, so the world placement may jump; SetParent reads the world values
// beforehand for that reason.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++hierarchyChanges_;
    Touch();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would make a loop
    // A tree being destroyed has listed what it frees: a child moved in would be left under a
    // freed parent, one moved out freed under a living one.
    const GameObject* dying = owner_->destroying_ ? owner_ : newParent && newParent->owner_->destroying_ ? newParent->owner_ : nullptr;
    if (dying) {
        Log::Error("'" + owner_->name + "' keeps its parent: '" + dying->name + "' is being destroyed");
        return;
    }
    // Read while the old parent is still attached; after the detach these would give other values.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = newParent;
    ++hierarchyChanges_;
    // Needed even after the detach, which stamps nothing when the object was a root.
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // World scale 6 under parent scale 2 gives local 3; under a zero parent scale the world
        // value itself is kept as local.
        auto safeDivide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        localScale_ = Vector3(safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                              safeDivide(worldScale.z, parentScale.z));
        Touch();
    }
    // Called last, so the owner sees the final parent and placement.
    owner_->OnParentChanged(wasRoot);
}

// "Body/Wheel" looks for "Wheel" below each child named "Body" in turn, so a first "Body" without
// one does not end the search.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name == head) {
            if (slash == std::string_view::npos) return child;
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().engine().RootSiblingIndex(gameObject());
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D, and
    // 9 is clamped to 3, the end. Order does not affect placement, so no stamp is taken.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

}  // namespace forecourt
