/*
 * Forwards ray queries unchanged to the physics world of the engine current at each call.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace forecourt {

// A miss leaves `hit` as it was.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit) {
    return Engine::Current().System<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, hit);
}

// Empty `origins`, a zero direction or a `maxDistance` of 0 gives false.
bool Physics::RaycastAny(std::span<const Vector3> origins, const Vector3& direction, float maxDistance,
                         int layerMask) {
    return Engine::Current().System<PhysicsWorld>().RaycastAny(origins, direction, maxDistance, layerMask);
}

}  // namespace forecourt
