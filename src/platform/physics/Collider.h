#pragma once
// Base of the collider shapes. A collider belongs to the physics world while it is enabled on an
// active object; leaving (disable, deactivation, destruction) ends its trigger contacts at once.
// Its shape is given in the object's local space (centre and size), scaled and turned with it.
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsShapes.h"

namespace forecourt {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0.0f};

    // The shape where the object is now, kept between asks until the object or an ancestor
    // changes or one of the collider's own shape values does; valid until the next ask.
    const WorldShape& worldShape() const;
    // The same shape built afresh.
    virtual WorldShape ComputeWorldShape() const = 0;
    // A collider that moves the way a body does without one (the character controller).
    virtual bool actsAsBody() const { return false; }

    // The body this collider moves with: on its own object or the nearest ancestor, if enabled.
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const { return worldShape().bounds; }
    bool ContainsPoint(const Vector3& worldPoint) const;
    // Zone handlers ask this of the other collider: the tag is its object's.
    bool CompareTag(std::string_view tag) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // Every value besides the transform that a collider's shape is built from. The shape values
    // are plain fields that game code may set at any time, so the kept shape is checked against
    // them on every ask.
    struct ShapeValues {
        Vector3 center{0.0f};
        Vector3 size{0.0f};
        float radius = 0.0f;
        float height = 0.0f;
        int axis = 0;
        // Bit for bit: the same bits always build the same shape, NaN included.
        bool SameAs(const ShapeValues& other) const {
            return SameBits(center, other.center) && SameBits(size, other.size) && SameBits(radius, other.radius) &&
                   SameBits(height, other.height) && axis == other.axis;
        }
        static bool SameBits(float a, float b) {
            return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        }
        static bool SameBits(const Vector3& a, const Vector3& b) {
            return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
        }
    };
    virtual ShapeValues shapeValues() const = 0;

private:
    friend class PhysicsWorld;
    mutable WorldShape keptShape_;
    mutable ShapeValues keptValues_;
    mutable std::uint64_t keptWorldStamp_ = 0;  // 0: nothing kept yet
    static constexpr std::uint32_t kNotRegistered = 0;
    std::uint32_t worldSerial_ = kNotRegistered;  // set by the world while registered
    std::uint32_t worldSlot_ = 0;
};

}  // namespace forecourt
