// The order opaque surfaces are drawn in.
#include <gtest/gtest.h>

#include "frontend/OpaqueOrder.h"

namespace forecourt {
namespace {

TEST(OpaqueOrderTest, ClosedShapesNearestFirstThenPlanesStandingThenFlatLayersFromTheTop) {
    const struct {
        OpaqueDrawKey a, b;
        bool aFirst;
    } cases[] = {
        // The ground right under the eye still waits for what stands on it.
        {{MeshShape::Box, 400.0f}, {MeshShape::Plane, 1.0f}, true},
        {{MeshShape::Plane, 1.0f}, {MeshShape::Cylinder, 400.0f}, false},
        {{MeshShape::Sphere, 4.0f}, {MeshShape::Capsule, 9.0f}, true},
        {{MeshShape::Capsule, 9.0f}, {MeshShape::Sphere, 4.0f}, false},
        // A marking over the ground is nearer than the ground beneath it.
        {{MeshShape::Plane, 99.0f}, {MeshShape::Plane, 100.0f}, true},
        {{MeshShape::Box, 5.0f}, {MeshShape::Box, 5.0f}, false},
        // Flat layers below the eye: the higher one first, however much nearer the lower one's
        // closest point is (a road over the wide ground around it).
        {{MeshShape::Plane, 400.0f, true, -0.01f}, {MeshShape::Plane, 1.0f, true, -0.03f}, true},
        {{MeshShape::Plane, 1.0f, true, -0.03f}, {MeshShape::Plane, 400.0f, true, -0.01f}, false},
        {{MeshShape::Plane, 9.0f, true, 0.0f}, {MeshShape::Plane, 4.0f, true, 0.0f}, false},
        // A sign standing up goes before the layers under it.
        {{MeshShape::Plane, 900.0f}, {MeshShape::Plane, 1.0f, true, 0.0f}, true},
        {{MeshShape::Plane, 1.0f, true, 0.0f}, {MeshShape::Plane, 900.0f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawnBefore(c.a, c.b), c.aFirst) << c.a.distance << " " << c.b.distance;
}

}  // namespace
}  // namespace forecourt
