#pragma once
// Vertex buffers on the GPU: a fixed mesh (the shapes) or a stream rewritten per draw (quads of
// text and particles). Both use MeshVertex: position, normal, texture coordinate.
#include <epoxy/gl.h>

#include <vector>

#include "frontend/ShapeMesh.h"

namespace forecourt {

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

private:
    void Create();

    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace forecourt
