// The order opaque surfaces are drawn in.
#include <gtest/gtest.h>

#include "frontend/OpaqueOrder.h"

#include <string>
#include <vector>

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

// A roof 21 x 0.6 x 11 at 5.4 up with its ceiling fixed under it, 0.15 in from every edge, and
// a lamp hanging under the ceiling.
const WorldBounds kRoof{{-10.5f, 5.4f, -5.5f}, {10.5f, 6.0f, 5.5f}};
const WorldBounds kCeiling{{-10.35f, 5.38f, -5.35f}, {10.35f, 5.4f, 5.35f}};
const WorldBounds kLamp{{-0.8f, 5.32f, -0.2f}, {0.8f, 5.38f, 0.2f}};
const Vector3 kBelowOutside{-10.6f, 1.65f, 10.6f};  // where the shift starts
const Vector3 kAbove{0.0f, 40.0f, 30.0f};           // the overview

TEST(OpaqueOrderTest, AShapeIsInFrontOnlyWhereAPlanePartsItFromTheOtherOnTheEyesSide) {
    const struct {
        const char* what;
        WorldBounds first, second;
        Vector3 eye;
        bool inFront;
    } cases[] = {
        {"the ceiling, from below", kCeiling, kRoof, kBelowOutside, true},
        {"the roof, from below", kRoof, kCeiling, kBelowOutside, false},
        {"the roof, from above", kRoof, kCeiling, kAbove, true},
        {"the ceiling, from above", kCeiling, kRoof, kAbove, false},
        {"side by side, seen from the first's side", {{0, 0, 0}, {1, 1, 1}}, {{2, 0, 0}, {3, 1, 1}}, {-5, 0.5f, 0.5f}, true},
        {"side by side, seen from between them", {{0, 0, 0}, {1, 1, 1}}, {{2, 0, 0}, {3, 1, 1}}, {1.5f, 0.5f, 0.5f}, false},
        {"overlapping on every axis", {{0, 0, 0}, {2, 2, 2}}, {{1, 1, 1}, {3, 3, 3}}, {-5, -5, -5}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(InFrontAcrossAPlane(c.first, c.second, c.eye), c.inFront) << c.what;
}

TEST(OpaqueOrderTest, ALaterShapeInFrontAcrossAPlaneMovesAheadButNotPastOneInFrontOfIt) {
    struct Item {
        std::string name;
        WorldBounds bounds;
    };
    auto order = [](std::vector<Item> items, std::size_t count, const Vector3& eye) {
        PutFrontAcrossPlanesFirst(items, count, eye, [](const Item& item) -> const WorldBounds& { return item.bounds; });
        std::string names;
        for (const Item& item : items) names += item.name + " ";
        return names;
    };
    const Item far{"far", {{40, 0, 40}, {50, 10, 50}}};
    // By their closest points the roof comes first; from below the lamp and the ceiling go ahead
    // of it, from above they stay behind it.
    EXPECT_EQ(order({{"roof", kRoof}, {"ceiling", kCeiling}, {"lamp", kLamp}, far}, 4, kBelowOutside), "lamp ceiling roof far ");
    EXPECT_EQ(order({{"roof", kRoof}, {"ceiling", kCeiling}, {"lamp", kLamp}, far}, 4, kAbove), "roof ceiling lamp far ");
    // The ceiling never jumps over the lamp under it, which stays ahead of it.
    EXPECT_EQ(order({{"lamp", kLamp}, {"roof", kRoof}, {"ceiling", kCeiling}}, 3, kBelowOutside), "lamp ceiling roof ");
    // Only the first `count` are moved.
    EXPECT_EQ(order({{"roof", kRoof}, {"ceiling", kCeiling}}, 1, kBelowOutside), "roof ceiling ");
}

}  // namespace
}  // namespace forecourt
