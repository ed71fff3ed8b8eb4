#pragma once
// Whether the game's window fills the screen. The game asks (F11, the options row); the front end
// carries the wish out and says how it went, because a desktop may refuse a switch or never answer
// it: the state then goes back to what the window really is, and the failure waits, once, for the
// game to show it. Headless there is no window and a wish simply stands as the state.
#include <optional>
#include <string>

#include "platform/core/Engine.h"

namespace forecourt {

class WindowMode final : public EngineSystem {
public:
    explicit WindowMode(Engine&) {}

    // What the window is, or is being switched to.
    bool fullscreen() const { return fullscreen_; }

    // The game's side.
    void Request(bool fullscreen) {
        fullscreen_ = fullscreen;
        request_ = fullscreen;
    }
    std::optional<std::string> TakeFailure() {
        auto failure = std::move(failure_);
        failure_.reset();
        return failure;
    }

    // The front end's side: the wish not yet taken up, then what the window turned out to be and,
    // when that is not what was asked, why.
    std::optional<bool> TakeRequest() {
        const auto request = request_;
        request_.reset();
        return request;
    }
    void Settle(bool fullscreen) {
        // A wish made while the switch was under way stands; the window takes it up next.
        if (!request_) fullscreen_ = fullscreen;
    }
    void Fail(bool fullscreen, const std::string& reason) {
        Settle(fullscreen);
        failure_ = reason;
    }

private:
    bool fullscreen_ = false;
    std::optional<bool> request_;
    std::optional<std::string> failure_;
};

}  // namespace forecourt
