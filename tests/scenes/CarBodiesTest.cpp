// The cars' looks: the four bodies tell apart by their outline seen from the side, and no part
// strays far outside the box the car collides with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "scenes/kit/CarBodies.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {
namespace {

using traffic_layout::CarShape;
using traffic_layout::kCarShapes;

struct Box {
    Vector3 min, max;
};

// The world box round a part's shape, from the corners of its unit mesh.
Box BoundsOf(const MeshRenderer& part) {
    const float h = part.shape == MeshShape::Cylinder || part.shape == MeshShape::Capsule ? 1.0f : 0.5f;
    const float y = part.shape == MeshShape::Plane ? 0.0f : h;
    const Matrix4 world = part.transform().localToWorldMatrix();
    Box box{Vector3(1e9f), Vector3(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? y : -y, (corner & 4) ? 0.5f : -0.5f);
        const Vector3 at = Vector3(world * Vector4(local, 1.0f));
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    return box;
}

class CarBodiesTest : public EngineFixture {
protected:
    std::vector<const MeshRenderer*> Build(const CarShape& shape) {
        const CarPalette palette = CarPalette::ForLocation(0);
        GameObject& car = GameObject::Create(shape.name);
        BuildCarLooks(car.transform(), shape, palette, palette.bodies.front());
        std::vector<const MeshRenderer*> parts;
        for (const MeshRenderer* part : car.GetComponentsInChildren<MeshRenderer>(true))
            if (part->sharedMaterial != palette.shadow) parts.push_back(part);
        return parts;
    }
    // The top of the car at each of `samples` points along a common length, front to back.
    std::vector<float> SideOutline(const CarShape& shape, int samples, float length) {
        const auto parts = Build(shape);
        std::vector<float> tops(static_cast<std::size_t>(samples), 0.0f);
        for (int i = 0; i < samples; ++i) {
            const float z = length / 2 - length * (static_cast<float>(i) + 0.5f) / static_cast<float>(samples);
            for (const MeshRenderer* part : parts) {
                const Box box = BoundsOf(*part);
                if (z >= box.min.z && z <= box.max.z) tops[static_cast<std::size_t>(i)] = std::max(tops[static_cast<std::size_t>(i)], box.max.y);
            }
        }
        return tops;
    }
};

TEST_F(CarBodiesTest, TheFourBodiesDifferInOutline) {
    constexpr int kSamples = 24;
    std::array<std::vector<float>, kCarShapes.size()> outlines;
    for (std::size_t i = 0; i < kCarShapes.size(); ++i) outlines[i] = SideOutline(kCarShapes[i], kSamples, 5.0f);
    for (std::size_t a = 0; a < kCarShapes.size(); ++a)
        for (std::size_t b = a + 1; b < kCarShapes.size(); ++b) {
            float widest = 0.0f;
            for (int i = 0; i < kSamples; ++i)
                widest = std::max(widest, std::abs(outlines[a][static_cast<std::size_t>(i)] - outlines[b][static_cast<std::size_t>(i)]));
            EXPECT_GT(widest, 0.25f) << kCarShapes[a].name << " and " << kCarShapes[b].name << " share an outline";
        }
}

TEST_F(CarBodiesTest, EveryPartStaysWithinReachOfTheHull) {
    // Bumpers, mirrors and hubs stand a little proud of it, nothing more; below it only the wheels
    // and arches reach down, to the ground and no further.
    constexpr float kReach = 0.2f;
    for (const CarShape& shape : kCarShapes) {
        const Vector3 centre = CarHullCentre(shape), half = CarHullSize(shape) / 2.0f;
        for (const MeshRenderer* part : Build(shape)) {
            const Box box = BoundsOf(*part);
            const Vector3 low = centre - half - kReach;
            EXPECT_TRUE(box.min.x >= low.x && box.min.z >= low.z && glm::all(glm::lessThanEqual(box.max, centre + half + kReach)))
                << shape.name << ": " << part->gameObject().name << " reaches outside the hull";
            EXPECT_GE(box.min.y, -0.01f) << shape.name << ": " << part->gameObject().name << " is under the ground";
        }
    }
}

}  // namespace
}  // namespace forecourt::testing
