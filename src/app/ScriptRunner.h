#pragma once
// Plays an input script against a host, a few steps before each frame: steps run one after the
// other until one has to wait (a wait, a drag in progress), and that frame then runs. A step
// that cannot be done (no such object, a label that shows something else, a screenshot that
// could not be written) stops the script and the game: the failure names the line, and the run
// ends with kFailedExitCode so a test sees it.
#include <string>

#include "app/InputScript.h"
#include "app/ScriptHost.h"

namespace forecourt {

class Engine;

class ScriptRunner {
public:
    static constexpr int kFailedExitCode = 4;
    // Positions in scripts are given in this picture and scaled to the window.
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    ScriptRunner(InputScript script, ScriptHost& host, Engine& engine);

    // Runs the steps due before the coming frame of `frameSeconds`.
    void BeforeFrame(double frameSeconds);

    bool finished() const { return next_ >= script_.steps.size() && !moving_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    bool quitAsked() const { return quitAsked_; }

private:
    // Runs one step; false when the script has to wait before the next.
    bool Run(const ScriptStep& step);
    bool StartMove(const ScriptStep& step);
    void ContinueMove();
    bool Click(const ScriptStep& step);
    bool Expect(const ScriptStep& step);
    bool Pad(const ScriptStep& step);
    bool Screenshot(const ScriptStep& step);
    void Fail(const ScriptStep& step, const std::string& problem);
    Vector2 ToWindow(const Vector2& referencePoint) const;

    InputScript script_;
    ScriptHost& host_;
    Engine& engine_;
    size_t next_ = 0;
    long framesToWait_ = 0;
    double secondsToWait_ = 0.0;
    // A wait-until in progress: its step, and how long it may still take.
    const ScriptStep* waitingUntil_ = nullptr;
    double untilLeft_ = 0.0;
    bool moving_ = false;
    PointerButton moveButton_ = PointerButton::Left;
    Vector2 moveFrom_{0.0f}, moveTo_{0.0f};
    long moveFrames_ = 0, moveFrame_ = 0;
    int lastScreenshotLine_ = 0;
    bool quitAsked_ = false;
    std::string failure_;
};

}  // namespace forecourt
