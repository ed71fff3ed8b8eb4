// The shapes are closed, unit sized as the renderer's contract says, and face outwards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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
        {MeshShape::StackedBox, "stacked box", Vector3(-0.5f), Vector3(0.5f)},
        {MeshShape::RoofBox, "roof box", Vector3(-0.5f), Vector3(0.5f)},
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

// A stacked box is the box less its bottom face, and nothing else: the same triangles facing
// every other way.
TEST(ShapeMeshTest, StackedBoxIsTheBoxWithoutItsBottom) {
    auto facesBy = [](const ShapeMesh& mesh) {
        std::array<int, 6> faces{};  // triangles facing -x, +x, -y, +y, -z, +z
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3 n = mesh.vertices[mesh.indices[i]].normal;
            for (int axis = 0; axis < 3; ++axis)
                if (std::abs(n[axis]) > 0.99f) ++faces[static_cast<size_t>(axis * 2 + (n[axis] > 0.0f ? 1 : 0))];
        }
        return faces;
    };
    const std::array<int, 6> box = facesBy(ShapeMesh::Build(MeshShape::Box));
    const std::array<int, 6> stacked = facesBy(ShapeMesh::Build(MeshShape::StackedBox));
    EXPECT_EQ(box[2], 2);
    EXPECT_EQ(stacked[2], 0);
    for (size_t face : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(stacked[face], box[face]) << "face " << face;
}

// A roof box's bottom is the box's own bottom face with a hole cut in the middle: the rim keeps
// the whole face's picture (each point takes the texture coordinates it has on the box's face)
// and covers the face's edge all round, so nothing the ceiling under it leaves open changes.
TEST(ShapeMeshTest, RoofBoxBottomIsTheBoxBottomOutsideTheHole) {
    const ShapeMesh box = ShapeMesh::Build(MeshShape::Box);
    const ShapeMesh roof = ShapeMesh::Build(MeshShape::RoofBox);
    auto facesDown = [](const MeshVertex& v) { return v.normal.y < -0.99f; };
    // The box's bottom face maps uv affinely over x and z; its corners give the map.
    std::vector<MeshVertex> corners;
    for (const MeshVertex& v : box.vertices)
        if (facesDown(v)) corners.push_back(v);
    ASSERT_EQ(corners.size(), 4u);
    auto uvAt = [&](float x, float z) {
        const MeshVertex* at[2][2] = {};
        for (const MeshVertex& c : corners) at[c.position.x > 0][c.position.z > 0] = &c;
        const float u = x + 0.5f, w = z + 0.5f;
        return (at[0][0]->uv * (1 - u) + at[1][0]->uv * u) * (1 - w) + (at[0][1]->uv * (1 - u) + at[1][1]->uv * u) * w;
    };
    float area = 0.0f;
    for (size_t i = 0; i < roof.indices.size(); i += 3) {
        const MeshVertex* v[3] = {&roof.vertices[roof.indices[i]], &roof.vertices[roof.indices[i + 1]], &roof.vertices[roof.indices[i + 2]]};
        if (!facesDown(*v[0])) continue;
        for (const MeshVertex* p : v) {
            EXPECT_FLOAT_EQ(p->position.y, -0.5f);
            const Vector2 expected = uvAt(p->position.x, p->position.z);
            EXPECT_NEAR(p->uv.x, expected.x, 1e-6f) << p->position.x << "," << p->position.z;
            EXPECT_NEAR(p->uv.y, expected.y, 1e-6f) << p->position.x << "," << p->position.z;
        }
        const Vector3 a = v[0]->position, b = v[1]->position, c = v[2]->position;
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    const float hole = 1.0f - 2.0f * ShapeMesh::kRoofRim;
    EXPECT_NEAR(area, 1.0f - hole * hole, 1e-5f);
    // Every point of the rim band is covered: the strips together reach each corner of the face
    // and of the hole (a gap would show the ceiling's edge or the sky).
    int atCorners = 0, atHole = 0;
    for (const MeshVertex& v : roof.vertices) {
        if (!facesDown(v)) continue;
        if (std::abs(std::abs(v.position.x) - 0.5f) < 1e-6f && std::abs(std::abs(v.position.z) - 0.5f) < 1e-6f) ++atCorners;
        if (std::abs(std::abs(v.position.x) - hole / 2) < 1e-6f && std::abs(std::abs(v.position.z) - hole / 2) < 1e-6f) ++atHole;
    }
    EXPECT_EQ(atCorners, 4);
    EXPECT_EQ(atHole, 4);
}

// The renderer culls the far side of closed shapes, which it can only do when every triangle of
// them winds the same way seen from outside: clockwise, looking at it against its normal
// (counter-clockwise on the screen once the left-handed projection has mirrored it).
TEST(ShapeMeshTest, ClosedShapesWindClockwiseSeenFromOutside) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::StackedBox, MeshShape::RoofBox, MeshShape::Cylinder, MeshShape::Sphere,
                            MeshShape::Capsule}) {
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
