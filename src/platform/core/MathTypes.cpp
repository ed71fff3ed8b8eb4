/*
 * Converts hex text to colours and moves rotations between Euler angles, quaternions and direction
 * vectors. EulerDegrees and ToEulerDegrees depend on one axis order, so changing the product in
 * the first means deriving again the matrix entries read in the second. Directions too short or
 * too parallel to define a rotation get a fixed fallback.
 */
#include "platform/core/MathTypes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace forecourt {

namespace {
// fmod keeps the sign of its input: -90 stays -90 and then becomes 270, while 725 becomes 5.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    // Tiny negative values round to 360 above; fold them to zero.
    if (std::fabs(wrapped - 360.0f) < 1e-4f) wrapped = 0.0f;
    return wrapped;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    const size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" yields 1, 128/255 (about
    // 0.5), 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

Quaternion EulerDegrees(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(glm::radians(y), Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(glm::radians(z), Vector3(0, 0, 1));
    return qy * qx * qz;
}

Quaternion EulerDegrees(const Vector3& degrees) { return EulerDegrees(degrees.x, degrees.y, degrees.z); }

Vector3 ToEulerDegrees(const Quaternion& rotation) {
    // Inverse of qy * qx * qz: read pitch from the rotated z axis, then yaw and roll.
    const Quaternion q = glm::normalize(rotation);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; the rotated basis vectors are the columns.
    const float sinPitch = -m[2][1];
    float pitch, yaw, roll;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis, so roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinPitch) > 0.99999f) {
        pitch = std::copysign(glm::half_pi<float>(), sinPitch);
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    return Vector3(Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return kIdentityRotation;
    const Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    // When forward lies along up the cross product vanishes, so +z stands in for up; if forward
    // lies along z as well, the x axis is used.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace forecourt
