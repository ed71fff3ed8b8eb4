#pragma once
// Vertex buffers on the GPU: a fixed mesh (the shapes) or a stream rewritten per draw (quads of
// text and particles). Both use MeshVertex: position, normal, texture coordinate.
#include <epoxy/gl.h>

#include <vector>

#include "frontend/ShapeMesh.h"

namespace forecourt {

// One copy of a mesh in an instanced draw.
struct InstanceData {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;  // of its material, so copies in different colours share one draw
};

class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const ShapeMesh& mesh);
    // Replaces the vertices (triangles, three a face) and draws them.
    void StreamTriangles(const std::vector<MeshVertex>& vertices);
    void Draw() const;
    // Draws `instances` copies, each placed by its own model and normal matrix: consecutive
    // InstanceData from `offset` bytes into `buffer`.
    void DrawInstances(GLuint buffer, GLintptr offset, GLsizei instances) const;

    // Where the per-copy matrices enter the vertex shader (a mat4, then a mat3), then its colour.
    static constexpr GLuint kModelLocation = 3;
    static constexpr GLuint kNormalMatrixLocation = 7;
    static constexpr GLuint kColorLocation = 10;

private:
    void Create();

    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace forecourt
