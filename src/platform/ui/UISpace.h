#pragma once
// Matrices between the spaces of a UI tree. A widget's corners reach its root's space through the
// local matrices of the objects in between (the root object's own transform is not part of it:
// each root is its own screen).
#include "platform/core/MathTypes.h"

namespace forecourt {

class Transform;

Matrix4 LocalMatrix(const Transform& transform);
// From `from`'s space to `ancestor`'s space; to the top of the tree when `ancestor` is not above it.
Matrix4 MatrixToAncestor(const Transform& from, const Transform* ancestor);
Vector2 TransformPoint2(const Matrix4& matrix, float x, float y);

}  // namespace forecourt
