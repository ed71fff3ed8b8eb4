#include "shell/GyroChecker.h"

#include "platform/core/GameObject.h"
#include "platform/movement/DeviceGyroscope.h"
#include "platform/movement/GyroscopeRotation.h"
#include "platform/services/Log.h"
#include "platform/ui/UIButton.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "shift/ShownObject.h"

namespace forecourt {

void GyroChecker::Awake() {
    Instance = this;
    ShiftContext::Of(*this).Register<ShiftControlScheme>(*this);
}

void GyroChecker::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GyroChecker::Start() {
    GS = ShiftContext::Of(*this).Find<Game3d>();
    if (DeviceGyroscope::Current().supported()) return;
    SetShown(gyroLabel, true);
    if (UIButton* tilt = gyroObject ? gyroObject->GetComponent<UIButton>() : nullptr) tilt->SetIsEnabled(false);
}

void GyroChecker::SelectGyro() {
    // The button is off without a gyroscope, but the focus ring or a binding could still call
    // this: tilt steering with nothing to tilt would take the look stick away and give nothing.
    if (!DeviceGyroscope::Current().supported()) {
        Log::Info("No gyroscope on this device: touch steering stays");
        return;
    }
    isGyro = true;
    DeviceGyroscope::Current().SetEnabled(true);
}

void GyroChecker::SelectTouch() { isGyro = false; }

void GyroChecker::SetGyroChecker() {
    if (isGyro && gyroScript) gyroScript->SetEnabled(true);
    SetShown(joystick2, !isGyro);
}

void GyroChecker::OnApplicationQuit() {
    if (isGyro) DeviceGyroscope::Current().SetEnabled(false);
}

}  // namespace forecourt
