/*
 * Keeps one vertex array with its buffers and draws from it in two ways: indexed, after Upload has
 * stored vertices and indices, or straight from a list of vertices that StreamTriangles replaces
 * on each call. The GL objects are made on first use, so a mesh can be constructed before a
 * context exists, but uploading, drawing and destroying a filled mesh need the context current.
 */
#include "frontend/GlMesh.h"

#include <cstddef>

namespace forecourt {

GlMesh::~GlMesh() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Create() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array must be bound before the attribute calls, which record into it both the
    // layout and the buffer bound at that moment. Later draws then need only bind the vertex
    // array.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

void GlMesh::Upload(const ShapeMesh& mesh) {
    if (!vao_) Create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    if (!ebo_) glGenBuffers(1, &ebo_);
    // The element buffer binding belongs to the bound vertex array, which is why Draw never binds
    // ebo_ itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    count_ = static_cast<GLsizei>(mesh.indices.size());
}

void GlMesh::StreamTriangles(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return;
    if (!vao_) Create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

namespace {

// A matrix attribute: one vertex attribute a column, advancing once a copy.
void PointAtColumns(GLuint firstLocation, int columns, GLintptr matrixOffset) {
    // The matrices are square, so columns is also the number of floats in a column. For the 3 by 3
    // matrix, column 2 starts 2 * 3 * 4 = 24 bytes in, which relies on its floats being tightly
    // packed.
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (int column = 0; column < columns; ++column) {
        const GLuint location = firstLocation + static_cast<GLuint>(column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, columns, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(matrixOffset + column * columns * static_cast<GLintptr>(sizeof(float))));
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace

// Locations 0 to 2 go on reading the mesh's own vertices, while 3 to 10 are pointed at the
// caller's buffer anew on each call. That is how a batch can start at any offset: copy 0 reads the
// InstanceData found there.
void GlMesh::DrawInstances(GLuint buffer, GLintptr offset, GLsizei instances) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAtColumns(kModelLocation, 4, offset + static_cast<GLintptr>(offsetof(InstanceData, model)));
    PointAtColumns(kNormalMatrixLocation, 3, offset + static_cast<GLintptr>(offsetof(InstanceData, normalMatrix)));
    glEnableVertexAttribArray(kColorLocation);
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(InstanceData)),
                          reinterpret_cast<void*>(offset + static_cast<GLintptr>(offsetof(InstanceData, color))));
    glVertexAttribDivisor(kColorLocation, 1);
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, instances);
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace forecourt
