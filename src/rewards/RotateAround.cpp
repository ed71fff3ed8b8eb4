/*
 * Update turns the object by a small step while play is set, then lets the speed decay if slowDown
 * is on. Play adds to the speed that is left, so repeated calls build it up, while Stop drops it
 * to zero at once.
 */
#include "rewards/RotateAround.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace forecourt {

void RotateAround::Start() {
    if (!target) target = &transform();
}

void RotateAround::Rotate() {
    const float dt = Time::deltaTime();
    if (play) {
        // Multiplied on the right, the step turns about the object's own axis: 25 degrees per
        // second over 0.02 seconds gives half a degree.
        const Quaternion turn = glm::angleAxis(glm::radians(speed * dt), glm::normalize(rotateVector));
        transform().SetLocalRotation(transform().localRotation() * turn);
        turnedDegrees += static_cast<double>(speed) * dt;
    }
    if (speed <= 0.0f) {
        play = false;
        speed = 0.0f;
    }
    if (slowDown && speed > 0.0f) speed -= slowDownSpeed * dt;
}

void RotateAround::Play(float newSpeed) {
    speed += newSpeed;
    if (speed > maxSpeed) speed = maxSpeed;
    play = true;
}

void RotateAround::Stop() {
    play = false;
    speed = 0.0f;
}

}  // namespace forecourt
