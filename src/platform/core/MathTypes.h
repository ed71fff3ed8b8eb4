#pragma once
// Vector, rotation and colour types of the engine. Space is left-handed with +y up and +z forward;
// Euler angles are in degrees and apply z, then x, then y (roll, pitch, yaw), reported in 0..360.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace forecourt {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; false (and out untouched) for anything else.
    static bool FromHex(const char* text, Color& out);
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion EulerDegrees(const Vector3& degrees);
Quaternion EulerDegrees(float x, float y, float z);
// The angles EulerDegrees would need to give this rotation, each in [0, 360).
Vector3 ToEulerDegrees(const Quaternion& rotation);
// Rotation that turns +z to `forward` with +y kept as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

}  // namespace forecourt
