// The shapes are closed, unit sized as the renderer's contract says, and face outwards.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/ShapeMesh.h"

namespace forecourt {
namespace {

struct Bounds {
    Vector3 min{1e9f}, max{-1e9f};
};

TEST(ShapeMeshTest, EveryShapeHasItsSizeAndFacesOutwards) {
    const struct {
        MeshShape shape;
        const char* name;
        Vector3 min, max;
    } cases[] = {
        {MeshShape::Box, "box", Vector3(-0.5f), Vector3(0.5f)},
        {MeshShape::Sphere, "sphere", Vector3(-0.5f), Vector3(0.5f)},
        {MeshShape::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshShape::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshShape::Plane, "plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        const ShapeMesh mesh = ShapeMesh::Build(c.shape);
        ASSERT_FALSE(mesh.vertices.empty()) << c.name;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << c.name;
        Bounds bounds;
        for (const MeshVertex& v : mesh.vertices) {
            bounds.min = glm::min(bounds.min, v.position);
            bounds.max = glm::max(bounds.max, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
            EXPECT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f) << c.name;
            // Outwards: every shape is centred on the origin, so a normal never points back at
            // it; the plane faces +y.
            const Vector3 from = c.shape == MeshShape::Plane ? Vector3(0, 1, 0) : v.position;
            EXPECT_GE(glm::dot(v.normal, from), -1e-4f) << c.name << " at " << v.position.x << "," << v.position.y << ","
                                                        << v.position.z;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min[axis], c.min[axis], 1e-4f) << c.name << " axis " << axis;
            EXPECT_NEAR(bounds.max[axis], c.max[axis], 1e-4f) << c.name << " axis " << axis;
        }
        for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size()) << c.name;
    }
}

TEST(ShapeMeshTest, TrianglesAreNotDegenerate) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Plane, MeshShape::Cylinder}) {
        const ShapeMesh mesh = ShapeMesh::Build(shape);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3 a = mesh.vertices[mesh.indices[i]].position;
            const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
            EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 1e-6f) << static_cast<int>(shape) << " triangle " << i / 3;
        }
    }
}

// The renderer culls the far side of closed shapes, which it can only do when every triangle of
// them winds the same way seen from outside: clockwise, looking at it against its normal
// (counter-clockwise on the screen once the left-handed projection has mirrored it).
TEST(ShapeMeshTest, ClosedShapesWindClockwiseSeenFromOutside) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Capsule}) {
        const ShapeMesh mesh = ShapeMesh::Build(shape);
        int wrong = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(facing) < 1e-9f) continue;  // a sliver at a pole
            if (glm::dot(facing, a.normal + b.normal + c.normal) >= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << static_cast<int>(shape);
    }
}

}  // namespace
}  // namespace forecourt
