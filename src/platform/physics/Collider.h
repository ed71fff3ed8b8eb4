#pragma once
// Base of the collider shapes. A collider belongs to the physics world while it is enabled on an
// active object; leaving (disable, deactivation, destruction) ends its trigger contacts at once.
// Its shape is given in the object's local space (centre and size), scaled and turned with it.
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsShapes.h"

namespace forecourt {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The shape where the object is now, kept between asks until the object or an ancestor
    // changes or one of the collider's own shape values is set; valid until the next ask.
    const WorldShape& worldShape() const {
        if (keptWorldStamp_ != transform().worldStamp()) KeepWorldShape();
        return keptShape_;
    }
    // The same shape built afresh.
    virtual WorldShape ComputeWorldShape() const = 0;
    // A collider that moves the way a body does without one (the character controller).
    virtual bool actsAsBody() const { return false; }

    // The body this collider moves with: on its own object or the nearest ancestor, if enabled.
    // Kept until the engine's tree changes (a component, an active flag or a parent anywhere).
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const { return worldShape().bounds; }
    bool ContainsPoint(const Vector3& worldPoint) const;
    // Zone handlers ask this of the other collider: the tag is its object's.
    bool CompareTag(std::string_view tag) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // A new number each time the kept shape is built anew: an unchanged number means the very same shape.
    std::uint64_t worldShapeSerial() const {
        worldShape();
        return keptShapeSerial_;
    }

    // Rises whenever any collider anywhere is set to a new shape or turned into or out of a
    // trigger, so that whoever keeps shapes or the list of solids of many colliders can tell
    // with one compare that none of them was set anew.
    static std::uint64_t settingsChanges() { return settingsChanges_; }

protected:
    // Every setter of a value the shape is built from calls this: the kept shape is dropped.
    void ShapeChanged() {
        keptWorldStamp_ = 0;
        ++settingsChanges_;
    }

private:
    friend class PhysicsWorld;
    void KeepWorldShape() const;
    Rigidbody* FindAttachedRigidbody() const;
    static inline std::uint64_t settingsChanges_ = 0;
    static inline std::uint64_t shapesBuilt_ = 0;
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
    mutable WorldShape keptShape_;
    mutable std::uint64_t keptWorldStamp_ = 0;  // the transform's world stamp of the kept shape; 0: none
    mutable std::uint64_t keptShapeSerial_ = 0;
    mutable Rigidbody* keptBody_ = nullptr;
    mutable std::uint64_t keptBodyStructure_ = 0;
    mutable bool bodyKept_ = false;
    static constexpr std::uint32_t kNotRegistered = 0;
    std::uint32_t worldSerial_ = kNotRegistered;  // set by the world while registered
    std::uint32_t worldSlot_ = 0;
};

}  // namespace forecourt
