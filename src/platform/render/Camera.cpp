/*
 * Finds the main camera among those listed in the render world, draws a camera into its texture
 * through that world's renderer, and derives the view and projection matrices from the camera's
 * current fields and transform.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace forecourt {

Camera* Camera::main() {
    for (Camera* camera : RenderWorld::Current().cameras())
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

void Camera::Render() {
    if (!targetTexture) return;
    RenderWorld& world = gameObject().engine().System<RenderWorld>();
    if (SceneRenderer* renderer = world.renderer()) {
        renderer->RenderCamera(*this, *targetTexture);
    } else {
        targetTexture->Clear(Color::Black());
    }
}

Matrix4 Camera::projectionMatrix() const {
    // A zero, negative or NaN aspect fails the comparison and becomes 1, since the projection
    // divides by it. The far plane is kept at twice the near one or more: near 0.3 with far 0.1
    // uses 0.6.
    const float safeAspect = aspect > 1e-4f ? aspect : 1.0f;
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Left-handed: the camera looks down +z.
    return glm::perspectiveLH(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), safeAspect, nearPlane,
                              std::max(farClipPlane, nearPlane * 2.0f));
}

Matrix4 Camera::viewMatrix() const {
    // Scale is not part of a view: build it from position and rotation only.
    const Matrix4 pose = glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The pose takes camera space to world space; a view needs the opposite.
    return glm::inverse(pose);
}

}  // namespace forecourt
