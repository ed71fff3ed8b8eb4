/*
 * Turns SDL's controller events into InputSink calls and keeps a handle for each opened
 * controller, keyed by its instance id. HandleEvent opens and closes controllers as they come and
 * go, and passes on input only from those it holds. The virtual pad is driven through a separate
 * joystick handle: SetButton and SetAxis change its state in SDL, and the result comes back
 * through HandleEvent like any other input. Start must succeed before Attach will work.
 */
#include "frontend/GamepadInput.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Log.h"

namespace forecourt {

namespace {

constexpr const char* kVirtualName = "Forecourt virtual pad";
// The buttons up to the D-pad and every axis: the layout a mapping is made for at once.
constexpr int kVirtualButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
constexpr int kVirtualAxes = SDL_CONTROLLER_AXIS_MAX;

// The raw range is lopsided: -32768 / 32767 falls just below -1, so it is raised to -1.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

// Each sign has its own scale so that both ends are reached: -1 gives -32768, 1 gives 32767 and
// 0.5 gives 16384. Values outside -1..1 are clamped first, so the cast cannot overflow.
Sint16 RawAxis(float value) {
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    return static_cast<Sint16>(std::lround(clamped < 0.0f ? clamped * 32768.0f : clamped * 32767.0f));
}

std::string ControllerName(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name ? name : "unnamed controller";
}

// The device index of a joystick still plugged in, or -1.
int DeviceIndexOf(SDL_JoystickID id) {
    // Device indices shift as devices come and go while the instance id stays, so the index is
    // looked up afresh when needed.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

}  // namespace

// Handles are closed and the virtual pad detached while the subsystem still runs; quitting it
// comes last, and only if Start had succeeded.
GamepadInput::~GamepadInput() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    open_.clear();
    if (virtual_) {
        std::string ignored;
        Detach(ignored);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return false;
    }
    started_ = true;
    // Controllers already plugged in arrive as "added" events, like any plugged in later.
    return true;
}

void GamepadInput::HandleEvent(const SDL_Event& event, InputSink* sink) {
    // In an "added" event `which` is a device index; in the removed, button and axis events it is
    // an instance id.
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which, sink);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which, sink);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!sink || !open_.count(event.cbutton.which)) break;
            // SDL gives no name for a button it does not know, and such an event is dropped.
            if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
                sink->PadButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!sink || !open_.count(event.caxis.which)) break;
            if (const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis)))
                sink->PadAxis(name, AxisValue(event.caxis.value));
            break;
        default:
            break;
    }
}

void GamepadInput::Open(int deviceIndex, InputSink* sink) {
    // A repeated "added" event must not open the controller again: SDL counts opens, and Close
    // releases just one.
    if (open_.count(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    open_[id] = controller;
    // Without a sink the controller is still opened and kept, but its present state is not
    // reported later.
    if (!sink) return;
    sink->PadConnected(ControllerName(controller), true);
    // The sink hears of the connection first, then of the state already held. Axes at zero and
    // buttons that are up are left out.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        const auto which = static_cast<SDL_GameControllerAxis>(axis);
        const Sint16 raw = SDL_GameControllerGetAxis(controller, which);
        if (raw != 0) sink->PadAxis(SDL_GameControllerGetStringForAxis(which), AxisValue(raw));
    }
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const auto which = static_cast<SDL_GameControllerButton>(button);
        if (SDL_GameControllerGetButton(controller, which)) sink->PadButton(SDL_GameControllerGetStringForButton(which), true);
    }
}

void GamepadInput::Close(SDL_JoystickID id, InputSink* sink) {
    const auto found = open_.find(id);
    if (found == open_.end()) return;
    // Copied before closing, because the name SDL returns belongs to the controller.
    const std::string name = ControllerName(found->second);
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    // No button releases or centred axes are sent from here, so this call is the sink's only sign
    // to let go of held input.
    if (sink) sink->PadConnected(name, false);
}

bool GamepadInput::Attach(std::string& error) {
    if (!started_) {
        error = "game controllers are not available in this window";
        return false;
    }
    if (virtual_) {
        error = "a virtual pad is attached already";
        return false;
    }
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = kVirtualAxes;
    desc.nbuttons = kVirtualButtons;
    // One bit for each axis, from bit 0 up: six axes give 0x3F. The buttons' mask is built the
    // same way.
    desc.axis_mask = (1u << kVirtualAxes) - 1u;
    desc.button_mask = (1u << kVirtualButtons) - 1u;
    desc.name = kVirtualName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    virtual_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!virtual_) {
        error = std::string("the virtual pad could not be attached: ") + SDL_GetError();
        // The device may have been attached but not opened; it is then detached again, after SDL's
        // error text has been read.
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        return false;
    }
    // A trigger's axis rests at its lowest value, not in the middle like a stick's.
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    return true;
}

bool GamepadInput::Detach(std::string& error) {
    if (!HaveVirtual(error)) return false;
    // Must come before the close, as the instance id is read through the handle.
    const int index = DeviceIndexOf(SDL_JoystickInstanceID(virtual_));
    SDL_JoystickClose(virtual_);
    // Cleared before the detach is tried, so even after a failure no closed handle is kept and
    // Attach can run again.
    virtual_ = nullptr;
    if (index < 0 || SDL_JoystickDetachVirtual(index) != 0) {
        error = std::string("the virtual pad could not be detached: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool GamepadInput::HaveVirtual(std::string& error) const {
    if (virtual_) return true;
    error = "no virtual pad is attached (pad attach first)";
    return false;
}

bool GamepadInput::SetButton(std::string_view button, bool down, std::string& error) {
    if (!HaveVirtual(error)) return false;
    // A string_view need not end in a null character, which SDL's lookup requires, hence the copy.
    const SDL_GameControllerButton which = SDL_GameControllerGetButtonFromString(std::string(button).c_str());
    // SDL also knows buttons past the D-pad, such as paddles, which this pad was not given.
    if (which == SDL_CONTROLLER_BUTTON_INVALID || which >= kVirtualButtons) {
        error = "the virtual pad has no button '" + std::string(button) + "'";
        return false;
    }
    // Only stores the state; SDL applies it at its next joystick update, and the event follows
    // from that.
    if (SDL_JoystickSetVirtualButton(virtual_, which, down ? SDL_PRESSED : SDL_RELEASED) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool GamepadInput::SetAxis(std::string_view axis, float value, std::string& error) {
    if (!HaveVirtual(error)) return false;
    const SDL_GameControllerAxis which = SDL_GameControllerGetAxisFromString(std::string(axis).c_str());
    if (which == SDL_CONTROLLER_AXIS_INVALID) {
        error = "the virtual pad has no axis '" + std::string(axis) + "'";
        return false;
    }
    // Out-of-range values are not an error: RawAxis clamps them, so 3 acts as 1.
    if (SDL_JoystickSetVirtualAxis(virtual_, which, RawAxis(value)) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace forecourt
