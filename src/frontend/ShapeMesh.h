#pragma once
// The triangles of the engine's simple shapes, built once in code: unit sized as MeshRenderer
// describes them (a box of edge 1, its bottom face whole, left out or only a rim, a sphere of
// diameter 1, a cylinder and a capsule of diameter 1 and height 2 around the y axis, a 1 x 1 plane
// facing +y), all centred on the origin. Plain data, so it is checked without a GL context.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/MeshRenderer.h"

namespace forecourt {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles

    static ShapeMesh Build(MeshShape shape);
    enum class Bottom { Whole, None, Rim };
    static ShapeMesh Box(Bottom bottom = Bottom::Whole);
    static constexpr float kRoofRim = 0.05f;  // of the box's width and depth, each side
    static ShapeMesh Plane();
    static ShapeMesh Sphere(int rings = 12, int segments = 20);
    static ShapeMesh Cylinder(int segments = 20);
    static ShapeMesh Capsule(int ringsPerCap = 5, int segments = 20);
};

}  // namespace forecourt
