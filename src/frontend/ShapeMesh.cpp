#include "frontend/ShapeMesh.h"

#include <cmath>
#include <utility>

namespace forecourt {

namespace {

constexpr float kPi = 3.14159265358979f;

// Two triangles share the quad's four vertices, split along the diagonal from corner to corner +
// alongU + alongV. The normal is taken as given, so faces that meet at an edge keep it sharp by
// having vertices of their own.
void AddQuad(ShapeMesh& mesh, const Vector3& corner, const Vector3& alongU, const Vector3& alongV, const Vector3& normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({corner, normal, {0, 0}});
    mesh.vertices.push_back({corner + alongU, normal, {1, 0}});
    mesh.vertices.push_back({corner + alongU + alongV, normal, {1, 1}});
    mesh.vertices.push_back({corner + alongV, normal, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Rows of vertices joined into triangles; each row has segments + 1 vertices (the seam doubled
// so the texture wraps without a jump).
void JoinRows(ShapeMesh& mesh, std::uint32_t firstRow, int rows, int segments) {
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int row = 0; row + 1 < rows; ++row)
        for (int s = 0; s < segments; ++s) {
            // With 32 segments the stride is 33, so row 1, segment 2 gives a = firstRow + 35 and b
            // = firstRow + 68, the same place one row on.
            const std::uint32_t a = firstRow + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + stride;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

// A ring of the lathe: radius and height at this row, with the normal's slope.
void AddRing(ShapeMesh& mesh, int segments, float radius, float y, float normalRadial, float normalY, float v) {
    // The end is inclusive: the last vertex sits where the first does but carries u = 1 instead of
    // 0.
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(angle), sn = std::sin(angle);
        mesh.vertices.push_back({{radius * c, y, radius * sn},
                                 glm::normalize(Vector3(normalRadial * c, normalY, normalRadial * sn)),
                                 {static_cast<float>(s) / static_cast<float>(segments), v}});
    }
}

// A cap of radius 0.5 whose normal has facing as its y, so facing is 1 or -1. The rim gets new
// vertices because those of the side wall carry normals that point sideways.
void AddDisc(ShapeMesh& mesh, int segments, float y, float facing) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        mesh.vertices.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)},
                                 {0, facing, 0},
                                 {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)}});
    }
    // The rim's repeated last vertex closes the fan, so a + 1 needs no wrapping back to the first.
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s);
        mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
    }
}

}  // namespace

namespace {

// The renderer culls the far side of closed shapes, so each triangle must wind one way: clockwise
// seen from outside, against its normals. The builders above join rows whichever way suits them;
// this turns round every triangle that came out the other way.
ShapeMesh WoundClockwiseFromOutside(ShapeMesh mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // A cross product along the normals means counter-clockwise from outside. The cylinder's
        // fans both have one pointing down: on the top cap that is against the normal and stays,
        // on the bottom cap it is along the normal, so b and c change places.
        if (glm::dot(facing, a.normal + b.normal + c.normal) > 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

}  // namespace

ShapeMesh ShapeMesh::Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box: return WoundClockwiseFromOutside(Box());
        case MeshShape::StackedBox: return WoundClockwiseFromOutside(Box(Bottom::None));
        case MeshShape::RoofBox: return WoundClockwiseFromOutside(Box(Bottom::Rim));
        case MeshShape::Plane: return Plane();
        case MeshShape::Sphere: return WoundClockwiseFromOutside(Sphere());
        case MeshShape::Cylinder: return WoundClockwiseFromOutside(Cylinder());
        case MeshShape::Capsule: return WoundClockwiseFromOutside(Capsule());
    }
    return Box();
}

ShapeMesh ShapeMesh::Box(Bottom bottom) {
    ShapeMesh mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});  // front (towards -z)
    AddQuad(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    AddQuad(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
    AddQuad(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    AddQuad(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    if (bottom == Bottom::Whole) AddQuad(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
    if (bottom == Bottom::Rim) {
        // A ring of four strips between the bottom's corners and the hole's, each vertex mapped
        // where it lies on the whole bottom face (u along +x from the left edge, v along -z from
        // the back). Neighbouring strips share their corners, so no pixel falls between them.
        const float in = h - kRoofRim;
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vector2 ring[8] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-in, -in}, {in, -in}, {in, in}, {-in, in}};
        for (const Vector2& corner : ring) mesh.vertices.push_back({{corner.x, -h, corner.y}, {0, -1, 0}, {corner.x + h, h - corner.y}});
        for (std::uint32_t side = 0; side < 4; ++side) {
            const std::uint32_t outer = base + side, outerNext = base + (side + 1) % 4;
            const std::uint32_t inner = base + 4 + side, innerNext = base + 4 + (side + 1) % 4;
            mesh.indices.insert(mesh.indices.end(), {outer, outerNext, innerNext, outer, innerNext, inner});
        }
    }
    return mesh;
}

ShapeMesh ShapeMesh::Plane() {
    ShapeMesh mesh;
    AddQuad(mesh, {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    return mesh;
}

ShapeMesh ShapeMesh::Sphere(int rings, int segments) {
    ShapeMesh mesh;
    for (int r = 0; r <= rings; ++r) {
        // The angle runs from the bottom pole (r = 0, y = -1) to the top one. On a unit sphere
        // (radial, y) serves as position and normal alike, so only the position is halved.
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -std::cos(polar), radial = std::sin(polar);
        AddRing(mesh, segments, 0.5f * radial, 0.5f * y, radial, y, static_cast<float>(r) / static_cast<float>(rings));
    }
    JoinRows(mesh, 0, rings + 1, segments);
    return mesh;
}

ShapeMesh ShapeMesh::Cylinder(int segments) {
    ShapeMesh mesh;
    // Two rows are enough for the wall, as its normals are level and the same at both heights.
    AddRing(mesh, segments, 0.5f, -1.0f, 1.0f, 0.0f, 0.0f);
    AddRing(mesh, segments, 0.5f, 1.0f, 1.0f, 0.0f, 1.0f);
    JoinRows(mesh, 0, 2, segments);
    AddDisc(mesh, segments, 1.0f, 1.0f);
    AddDisc(mesh, segments, -1.0f, -1.0f);
    return mesh;
}

ShapeMesh ShapeMesh::Capsule(int ringsPerCap, int segments) {
    // Two half spheres of radius 0.5 joined by a straight part, 2 tall in all.
    ShapeMesh mesh;
    int rows = 0;
    for (int cap = 0; cap < 2; ++cap) {
        const float centreY = cap == 0 ? -0.5f : 0.5f;
        for (int r = 0; r <= ringsPerCap; ++r) {
            // The lower cap covers angles 0 to a quarter turn, the upper one continues to a half
            // turn. The equator is thus laid twice, at heights -0.5 and 0.5.
            const float polar = 0.5f * kPi * (static_cast<float>(r) / static_cast<float>(ringsPerCap) + static_cast<float>(cap));
            const float y = -std::cos(polar), radial = std::sin(polar);
            const float height = centreY + 0.5f * y;
            // v follows the height, not the row: the lower cap takes 0 to 0.25, the straight part
            // up to 0.75, the upper cap the rest.
            AddRing(mesh, segments, 0.5f * radial, height, radial, y, (height + 1.0f) * 0.5f);
            ++rows;
        }
    }
    // Joining all rows in one go also makes the straight part, between the two equator rows.
    JoinRows(mesh, 0, rows, segments);
    return mesh;
}

}  // namespace forecourt
