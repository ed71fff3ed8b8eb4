#pragma once
// A view of the scene. Normally the front end draws each enabled camera to the window, lowest
// `depth` first; a camera with a target texture draws there instead. Render() draws it once, now,
// into its target (headless: the target is cleared to black, a blank picture).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"

namespace forecourt {

class Camera : public Component, private RenderListed<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    RenderTexturePtr targetTexture;

    // The first enabled camera on an object tagged "MainCamera"; null when there is none.
    static Camera* main();

    // Draws into targetTexture now; does nothing without one.
    void Render();
    Matrix4 projectionMatrix() const;
    Matrix4 viewMatrix() const;

    void OnEnable() override { Join(*this); }
    void OnDisable() override { Leave(*this); }
    void OnDestroy() override { Leave(*this); }
};

}  // namespace forecourt
