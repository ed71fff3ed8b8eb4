#pragma once
// When the game counts as paused: while its window is minimised or has lost the focus. Only the
// changes reach the game (OnApplicationPause(true) once, settings flushed; then false once on
// return), however the two causes come and go.
namespace forecourt {

class Engine;

class PauseTracker {
public:
    explicit PauseTracker(Engine& engine) : engine_(engine) {}

    void SetMinimised(bool minimised) { Update(minimised, unfocused_); }
    void SetFocused(bool focused) { Update(minimised_, !focused); }
    bool paused() const { return paused_; }
    bool minimised() const { return minimised_; }

private:
    void Update(bool minimised, bool unfocused);

    Engine& engine_;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool paused_ = false;
};

}  // namespace forecourt
