/*
 * Passes a ray query on to the current engine's PhysicsWorld, so that game code needs no engine
 * reference of its own.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace forecourt {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit) {
    return Engine::Current().System<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, hit);
}

}  // namespace forecourt
