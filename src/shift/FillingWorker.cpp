/*
 * Turns the player's button presses into steps of the pump stored by SetCurHose and ties them to
 * the cash desk. A press passes PlayerMayWork before the pump is told to act; accepting an order
 * uses the pump kept by the order window instead of the current one. BtnHoseIn raises
 * isNeedGoInKassa, Check_isNeedGoInKassa recomputes it from the pumps, and UpdateKassa copies it
 * to the sign and the desk.
 */
#include "shift/FillingWorker.h"

#include "platform/core/GameObject.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/MeshRenderer.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/Kassa.h"
#include "shift/ShiftScreens.h"
#include "shift/ShownObject.h"

namespace forecourt {

FillingWorker* FillingWorker::Instance = nullptr;

namespace {
constexpr float kSignLit = 1.0f;
constexpr float kSignDimmed = 0.5f;

}  // namespace

void FillingWorker::Awake() { Instance = this; }

void FillingWorker::OnDestroy() {
    // Another instance may have taken the pointer since, so only its current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void FillingWorker::Start() { UpdateKassa(); }

bool FillingWorker::PlayerMayWork(const HoseFuel* pump, StateHoseFuel step) {
    return pump && !pump->bot && pump->CFC && pump->state == step;
}

// ---------------------------------------------------------------- buttons

void FillingWorker::BtnOpenWindowTakeOrder() {
    Game3d& shift = *Game3d::Instance;
    SetShown(shift.BtnOpenWindowTakeOrderUI, false);
    HoseFuel* pump = curHose.get();
    if (!PlayerMayWork(pump, StateHoseFuel::WaitTakingOrder)) return;
    orderWindowPump_ = pump;
    SetShown(shift.windowTakeOrder, true);
    ShowJoystick(false);
    pump->GenerateOrder(true);
}

void FillingWorker::BtnTakeOrderCar() {
    HoseFuel* pump = orderWindowPump_.get();
    // Closing resets orderWindowPump_, so the pump has to be copied to a local before this call.
    CloseOrderWindow();
    if (PlayerMayWork(pump, StateHoseFuel::WaitTakingOrder)) pump->OrderAccepted();
}

void FillingWorker::CloseOrderWindow() {
    orderWindowPump_.reset();
    if (Game3d::Instance) SetShown(Game3d::Instance->windowTakeOrder, false);
    ShowJoystick(true);
}

void FillingWorker::BtnHoseIn() {
    HoseFuel* pump = curHose.get();
    // Hidden at once: the zone shows it again only while it still applies.
    SetShown(Game3d::Instance->BtnHoseInUI, false);
    if (!PlayerMayWork(pump, StateHoseFuel::WaitHoseIn)) return;
    // Set directly instead of through Check_isNeedGoInKassa: this pump is still in WaitHoseIn
    // here, and that scan counts only pumps in WaitStartPourGas.
    isNeedGoInKassa = true;
    UpdateKassa();
    pump->HoseIn();
}

void FillingWorker::BtnHoseOut() {
    HoseFuel* pump = curHose.get();
    SetShown(Game3d::Instance->BtnHoseOutUI, false);
    if (!PlayerMayWork(pump, StateHoseFuel::WaitHoseOut)) return;
    pump->HoseOut();
}

// ---------------------------------------------------------------- the current pump and the desk

void FillingWorker::SetCurHose(HoseFuel* _hoseFuel) {
    curHose = _hoseFuel;
    if (_hoseFuel) return;
    Game3d& shift = *Game3d::Instance;
    SetShown(shift.BtnOpenWindowTakeOrderUI, false);
    SetShown(shift.BtnHoseOutUI, false);
}

void FillingWorker::UpdateKassa() {
    const Game3d* shift = Game3d::Instance;
    if (shift && shift->KassaSprite && shift->KassaSprite->sharedMaterial)
        shift->KassaSprite->sharedMaterial->color = Color{1.0f, 1.0f, 1.0f, isNeedGoInKassa ? kSignLit : kSignDimmed};
    if (Kassa::Instance) Kassa::Instance->isKassaEnable = isNeedGoInKassa;
}

void FillingWorker::Check_isNeedGoInKassa() {
    // Starting from false lets the flag drop once no order waits. One waiting pump is enough, so
    // the scan stops at the first; pumps with an attendant do not count.
    isNeedGoInKassa = false;
    if (const Game3d* shift = Game3d::Instance) {
        for (const Ref<HoseFuel>& pump : shift->hoseFuels_All) {
            if (pump && !pump->bot && pump->state == StateHoseFuel::WaitStartPourGas) {
                isNeedGoInKassa = true;
                break;
            }
        }
    }
    UpdateKassa();
}

// ---------------------------------------------------------------- movement

void FillingWorker::SetLevel(int _level) { SetSpeed(static_cast<float>(_level) + 4.0f); }

// Walking and running get the same speed. SetLevel adds 4 to its level, so level 2 gives 6.
void FillingWorker::SetSpeed(float _speed) {
    if (FirstPersonController* controller = FPS.get()) {
        controller->walkSpeed = _speed;
        controller->runSpeed = _speed;
    }
}

void FillingWorker::ShowJoystick(bool shown) {
    if (ShiftScreens::Current) SetShown(ShiftScreens::Current->JoyStick, shown);
    if (FirstPersonController* controller = FPS.get()) controller->canWalk = shown;
}

bool FillingWorker::isMovementBlocked() const {
    const FirstPersonController* controller = FPS.get();
    // Without a controller there is nothing to hold still, so movement counts as not blocked.
    return controller && !controller->canWalk;
}

}  // namespace forecourt
