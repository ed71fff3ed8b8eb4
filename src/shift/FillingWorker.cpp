#include "shift/FillingWorker.h"

#include "platform/core/GameObject.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/MeshRenderer.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/Kassa.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftScreens.h"
#include "shift/ShownObject.h"

namespace forecourt {

namespace {
constexpr float kSignLit = 1.0f;
constexpr float kSignDimmed = 0.5f;

}  // namespace

void FillingWorker::Awake() { ShiftContext::Of(*this).Register(*this); }

void FillingWorker::Start() { UpdateKassa(); }

bool FillingWorker::PlayerMayWork(const HoseFuel* pump, StateHoseFuel step) {
    return pump && !pump->bot && pump->CFC && pump->state == step;
}

// ---------------------------------------------------------------- buttons

void FillingWorker::BtnOpenWindowTakeOrder() {
    Game3d* controller = ShiftContext::Of(*this).Need<Game3d>("FillingWorker::BtnOpenWindowTakeOrder");
    if (!controller) return;
    Game3d& shift = *controller;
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
    // In teardown the controller may be gone already: then there is no window left to close.
    if (const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>()) SetShown(shift->windowTakeOrder, false);
    ShowJoystick(true);
}

void FillingWorker::BtnHoseIn() {
    HoseFuel* pump = curHose.get();
    const Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("FillingWorker::BtnHoseIn");
    if (!shift) return;
    // Hidden at once: the zone shows it again only while it still applies.
    SetShown(shift->BtnHoseInUI, false);
    if (!PlayerMayWork(pump, StateHoseFuel::WaitHoseIn)) return;
    isNeedGoInKassa = true;
    UpdateKassa();
    pump->HoseIn();
}

void FillingWorker::BtnHoseOut() {
    HoseFuel* pump = curHose.get();
    const Game3d* shift = ShiftContext::Of(*this).Need<Game3d>("FillingWorker::BtnHoseOut");
    if (!shift) return;
    SetShown(shift->BtnHoseOutUI, false);
    if (!PlayerMayWork(pump, StateHoseFuel::WaitHoseOut)) return;
    pump->HoseOut();
}

// ---------------------------------------------------------------- the current pump and the desk

void FillingWorker::SetCurHose(HoseFuel* _hoseFuel) {
    curHose = _hoseFuel;
    if (_hoseFuel) return;
    // The zones' exits run in teardown too, when the controller and its buttons may be gone.
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    if (!shift) return;
    SetShown(shift->BtnOpenWindowTakeOrderUI, false);
    SetShown(shift->BtnHoseOutUI, false);
}

void FillingWorker::UpdateKassa() {
    // The sign and the desk are each left out of a scene that has none (a test's).
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    if (shift && shift->KassaSprite && shift->KassaSprite->sharedMaterial)
        shift->KassaSprite->sharedMaterial->color = Color{1.0f, 1.0f, 1.0f, isNeedGoInKassa ? kSignLit : kSignDimmed};
    if (Kassa* desk = parts.Find<Kassa>()) desk->isKassaEnable = isNeedGoInKassa;
}

void FillingWorker::Check_isNeedGoInKassa() {
    isNeedGoInKassa = false;
    // Without the controller there are no pumps whose orders could wait at the desk.
    if (const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>()) {
        for (const Ref<HoseFuel>& pump : shift->hoseFuels_All()) {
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
    // Without the shell's screens there is no joystick; the player is held still all the same.
    if (const ShiftScreens* screens = ShiftContext::Of(*this).Find<ShiftScreens>()) SetShown(screens->JoyStick, shown);
    if (FirstPersonController* controller = FPS.get()) controller->canWalk = shown;
}

bool FillingWorker::isMovementBlocked() const {
    const FirstPersonController* controller = FPS.get();
    // Without a controller there is nothing to hold still, so movement counts as not blocked.
    return controller && !controller->canWalk;
}

}  // namespace forecourt
