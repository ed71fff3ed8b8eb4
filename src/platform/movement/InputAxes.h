#pragma once
// Named input axes (-1..1) of the current engine. Several sources may feed one axis at once (the
// front end's keys, an on-screen joystick); each source writes its own share and the axis reads
// their sum, clamped. A source that goes away releases its shares so nothing stays pushed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace forecourt {

class InputAxes final : public EngineSystem {
public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kLookX = "Look X";
    static constexpr std::string_view kLookY = "Look Y";
    static constexpr std::string_view kRun = "Run";
    // Map zoom: +1 in, -1 out.
    static constexpr std::string_view kZoom = "Zoom";
    // Map zoom by notches of the mouse wheel: +1 in, -1 out, for the one frame that takes the notch
    // (a quick spin of several notches is handed out a notch a frame).
    static constexpr std::string_view kZoomSteps = "Zoom Steps";
    // Held while the key that switches between the player's eyes and the overview is down.
    static constexpr std::string_view kToggleView = "Toggle View";

    explicit InputAxes(Engine&) {}
    static InputAxes& Current();

    void Set(std::string_view axis, float value, const void* source = nullptr);
    float Get(std::string_view axis) const;
    void Release(const void* source);
    void ReleaseAll() { axes_.clear(); }

private:
    struct Share {
        const void* source;
        float value;
    };
    // The shares of one axis in the order their sources first wrote them. Several axes are read
    // and written every frame: the name is compared once per axis, not once per share.
    struct Axis {
        std::string name;
        std::vector<Share> shares;
    };
    Axis* Find(std::string_view axis);
    std::vector<Axis> axes_;
};

}  // namespace forecourt
