#pragma once
// The player attendant, on the player's object. It remembers the pump whose zone the player stands
// in, carries the handlers of the four serving buttons, and keeps the flag that says whether an
// order of the player waits to be paid at the cash desk (shown by the sign over the desk).
//
// Every handler acts only while the pump it names still exists, has no attendant, has its car and
// waits for exactly that step; a press that no longer applies changes nothing (and closes the order
// window). The buttons are shown by zones once per physics step, so a press can arrive after the
// player walked on, after an attendant took the pump over, or twice before the button is hidden.
// The order window remembers the pump it was opened for: walking into another zone while it is
// open must not move that other pump on.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shift/StateHoseFuel.h"

namespace forecourt {

class FirstPersonController;
class GameObject;
class HoseFuel;

class FillingWorker : public Component {
public:
    static constexpr const char* kPartName = "player attendant (FillingWorker)";

    // The pump whose zone (pump zone or order zone) the player is in.
    Ref<HoseFuel> curHose;
    Ref<FirstPersonController> FPS;
    bool isNeedGoInKassa = false;

    void Awake() override;
    void Start() override;

    void BtnOpenWindowTakeOrder();
    void BtnTakeOrderCar();
    void BtnHoseIn();
    void BtnHoseOut();
    // The order window's Close: the car keeps waiting for its order.
    void BtnCloseOrderWindow() { CloseOrderWindow(); }

    void SetCurHose(HoseFuel* _hoseFuel);
    void UpdateKassa();
    void Check_isNeedGoInKassa();
    void SetLevel(int _level);
    void SetSpeed(float _speed);

    // The pump the open order window belongs to; none while it is closed.
    HoseFuel* orderWindowPump() const { return orderWindowPump_.get(); }
    // Hiding the joystick is how the order window and the cash-desk panel keep the player in place.
    void ShowJoystick(bool shown);
    // True while the joystick is hidden by a window or panel: the move keys are held still too.
    bool isMovementBlocked() const;

    // True when `pump` exists, is the player's to work, has its car and waits for `step`.
    static bool PlayerMayWork(const HoseFuel* pump, StateHoseFuel step);

private:
    void CloseOrderWindow();

    Ref<HoseFuel> orderWindowPump_;
};

}  // namespace forecourt
