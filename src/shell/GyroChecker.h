#pragma once
// The choice of how the player turns the view: touch (the on-screen look stick, `joystick2`) or
// tilt (the device's gyroscope turns the eyes, `gyroScript`). W A S D, the walking joystick and the
// mouse work whatever the choice. On a device without a gyroscope (every desktop) the chooser says
// so and the tilt button takes no taps, so touch stays chosen.
//
// The choice is applied when the shift opens (`SetGyroChecker`), and the shift screen switcher
// chooses touch at the start of every shift scene. The rotation component is switched on by a
// tilt choice and never off again here; it rests by itself while the device gyroscope is off.
#include "platform/core/Ref.h"
#include "shift/ShiftControlScheme.h"

namespace forecourt {

class Game3d;
class GameObject;
class GyroscopeRotation;

class GyroChecker : public ShiftControlScheme {
public:
    static inline GyroChecker* Instance = nullptr;

    Ref<Game3d> GS;
    Ref<GyroscopeRotation> gyroScript;
    Ref<GameObject> joystick2;
    // The tilt choice's button.
    Ref<GameObject> gyroObject;
    // The notice shown on a device without a gyroscope.
    Ref<GameObject> gyroLabel;
    bool isGyro = false;

    void SelectGyro();
    void SelectTouch();
    bool IsGyro() const { return isGyro; }
    void SetGyroChecker() override;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace forecourt
