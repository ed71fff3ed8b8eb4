/*
 * Builds local matrices and chains them up the parent links, so a point in one object's space can
 * be expressed in an ancestor's.
 */
#include "platform/ui/UISpace.h"

#include "platform/core/Transform.h"

namespace forecourt {

Matrix4 LocalMatrix(const Transform& transform) {
    return glm::translate(Matrix4(1.0f), transform.localPosition()) * glm::mat4_cast(transform.localRotation()) *
           glm::scale(Matrix4(1.0f), transform.localScale());
}

Matrix4 MatrixToAncestor(const Transform& from, const Transform* ancestor) {
    Matrix4 result(1.0f);
    // Each parent is multiplied on the left, so the innermost transform applies to a point first.
    for (const Transform* t = &from; t && t != ancestor; t = t->parent()) result = LocalMatrix(*t) * result;
    return result;
}

Vector2 TransformPoint2(const Matrix4& matrix, float x, float y) {
    const Vector4 p = matrix * Vector4(x, y, 0.0f, 1.0f);
    return {p.x, p.y};
}

}  // namespace forecourt
