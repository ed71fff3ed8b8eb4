/*
 * Plays a parsed script against the host, called once before each engine frame. A call carries on
 * through steps until one needs frames to pass: a wait, a drag or look, or a screenshot. The first
 * problem ends the script with a "file:line: problem" message and asks the engine to quit. Running
 * out of steps asks for nothing, so the game then plays on.
 */
#include "app/ScriptRunner.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

// The script is moved in and its steps must stay unchanged from here on, because a pending
// WaitUntil points into them. The host is only referred to and must outlive the runner.
ScriptRunner::ScriptRunner(InputScript script, ScriptHost& host, Engine& engine)
    : script_(std::move(script)), host_(host), engine_(engine) {}

// Pure scaling with no offset, so it fits movements as well as points. In a 1920x1080 window (640,
// 360) becomes (960, 540).
Vector2 ScriptRunner::ToWindow(const Vector2& referencePoint) const {
    const Vector2 size = host_.windowSize();
    return {referencePoint.x * size.x / kReferenceWidth, referencePoint.y * size.y / kReferenceHeight};
}

namespace {

std::string SecondsText(double seconds) {
    char text[32];
    // %g drops trailing zeros, so messages say "5 s" or "2.5 s" rather than "5.000000 s".
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace

void ScriptRunner::Fail(const ScriptStep& step, const std::string& problem) {
    failure_ = script_.sourceName + ":" + std::to_string(step.line) + ": " + problem;
    Log::Error("Input script stopped: " + failure_);
    // Jumps past the last step so that none can run after a failure.
    next_ = script_.steps.size();
    moving_ = false;
    engine_.RequestQuit();
}

// Order matters here: a late screenshot failure comes first, then a running move, then pending
// waits, and only then new steps.
void ScriptRunner::BeforeFrame(double frameSeconds) {
    if (failed()) return;
    if (std::optional<std::string> problem = host_.TakeScreenshotFailure()) {
        ScriptStep at;
        // The picture is written after its step has finished, so the failure is reported at the
        // remembered line of the latest screenshot step.
        at.line = lastScreenshotLine_;
        Fail(at, *problem);
        return;
    }
    if (moving_) {
        ContinueMove();
        return;
    }
    while (true) {
        // Waiting n frames runs the next step n calls later, as the call that read the wait uses
        // up the first; 0 goes on in the same call.
        if (framesToWait_ > 0) {
            --framesToWait_;
            return;
        }
        if (secondsToWait_ > 0.0) {
            // Time past the end is not carried over. Waiting 0.05 s at 0.02 s a frame leaves 0.03,
            // 0.01, then -0.01, and the fourth call goes on.
            secondsToWait_ -= frameSeconds;
            return;
        }
        if (const ScriptStep* until = waitingUntil_) {
            // Looked for before the time is counted, so an object that shows in the very last
            // frame still passes, and the script goes on in that same call.
            if (!GameObject::Find(until->text)) {
                untilLeft_ -= frameSeconds;
                if (untilLeft_ < 0.0) {
                    waitingUntil_ = nullptr;
                    Fail(*until, "'" + until->text + "' did not show within " + SecondsText(until->seconds) + " s");
                }
                return;
            }
            waitingUntil_ = nullptr;
        }
        if (next_ >= script_.steps.size() || quitAsked_) return;
        // next_ moves on before the step runs; moving it afterwards would disturb the end position
        // Fail() sets.
        const ScriptStep& step = script_.steps[next_++];
        if (!Run(step)) return;
    }
}

// True lets BeforeFrame() take the next step in the same frame; false ends this frame's turn,
// whether the step failed or just needs a frame to pass. The wait steps return true because the
// loop itself then holds them.
bool ScriptRunner::Run(const ScriptStep& step) {
    switch (step.action) {
        case ScriptAction::WaitFrames:
            framesToWait_ = step.count;
            return true;
        case ScriptAction::WaitSeconds:
            secondsToWait_ = step.seconds;
            return true;
        case ScriptAction::WaitUntil:
            waitingUntil_ = &step;
            untilLeft_ = step.seconds;
            return true;
        case ScriptAction::Press:
        case ScriptAction::Release:
            // A pressed key stays down over later steps until a Release step names it.
            host_.Key(step.key, step.action == ScriptAction::Press);
            return true;
        case ScriptAction::Click:
            return Click(step);
        case ScriptAction::ClickAt: {
            // Unlike Click, this presses whatever lies at the point, without any check.
            const Vector2 point = ToWindow(step.from);
            host_.PointerDown(point, PointerButton::Left);
            host_.PointerUp(point, PointerButton::Left);
            return true;
        }
        case ScriptAction::Drag:
        case ScriptAction::Look:
            return StartMove(step);
        case ScriptAction::Type:
            host_.TypeText(step.text);
            return true;
        case ScriptAction::Expect:
            return Expect(step);
        case ScriptAction::Screenshot:
            return Screenshot(step);
        case ScriptAction::PadAttach:
        case ScriptAction::PadButton:
        case ScriptAction::PadAxis:
            return Pad(step);
        case ScriptAction::Quit:
            quitAsked_ = true;
            engine_.RequestQuit();
            return false;
    }
    return true;
}

bool ScriptRunner::Click(const ScriptStep& step) {
    GameObject* object = GameObject::Find(step.text);
    if (!object) {
        Fail(step, "no active object '" + step.text + "' to click");
        return false;
    }
    Vector2 point;
    if (!UISystem::Of(engine_).TouchPointOf(*object, point)) {
        Fail(step, "'" + step.text + "' is not on screen to be clicked");
        return false;
    }
    // The topmost hit must be this very object; a hit on its child or parent fails too.
    if (UISystem::Of(engine_).HitTest(point) != object) {
        // A player could not tap it either; say so instead of clicking whatever covers it.
        Fail(step, "'" + step.text + "' is covered by something else or takes no taps");
        return false;
    }
    host_.PointerDown(point, PointerButton::Left);
    host_.PointerUp(point, PointerButton::Left);
    return true;
}

// Only presses the button; the movement starts in the next frame. The count must be at least 1, as
// ContinueMove() divides by it.
bool ScriptRunner::StartMove(const ScriptStep& step) {
    moveButton_ = step.action == ScriptAction::Drag ? PointerButton::Left : PointerButton::Right;
    if (step.action == ScriptAction::Drag) {
        moveFrom_ = ToWindow(step.from);
        moveTo_ = ToWindow(step.to);
    } else {
        // Looking starts in the middle of the window, away from the on-screen buttons' edges.
        moveFrom_ = host_.windowSize() * 0.5f;
        // For Look, "from" is a distance: (100, 0) in a 1920x1080 window goes from (960, 540) to
        // (1110, 540).
        moveTo_ = moveFrom_ + ToWindow(step.from);
    }
    moveFrames_ = step.count;
    moveFrame_ = 0;
    moving_ = true;
    host_.PointerDown(moveFrom_, moveButton_);
    return false;
}

// With a count of 10 the pointer moves a tenth of the way in each of ten frames. The button comes
// up in the last one, at the end point, and the next step waits for the frame after.
void ScriptRunner::ContinueMove() {
    ++moveFrame_;
    const float along = static_cast<float>(moveFrame_) / static_cast<float>(moveFrames_);
    const Vector2 point = moveFrom_ + (moveTo_ - moveFrom_) * along;
    host_.PointerMove(point);
    if (moveFrame_ >= moveFrames_) {
        host_.PointerUp(point, moveButton_);
        moving_ = false;
    }
}

bool ScriptRunner::Pad(const ScriptStep& step) {
    std::string error;
    bool done = false;
    if (step.action == ScriptAction::PadAttach) {
        done = host_.PadAttach(step.count == 1, error);
    } else if (step.action == ScriptAction::PadButton) {
        done = host_.PadButton(step.text, step.count == 1, error);
    } else {
        done = host_.PadAxis(step.text, step.value, error);
    }
    // The host's own reason becomes the message. On success the script goes on in the same frame,
    // so a stick and a button can change together.
    if (!done) Fail(step, error);
    return done;
}

// Compares the exact text as it stands before the coming frame. A label the game updates during a
// frame needs a wait before its check.
bool ScriptRunner::Expect(const ScriptStep& step) {
    GameObject* object = GameObject::Find(step.text);
    if (!object) {
        Fail(step, "no active object '" + step.text + "' to check");
        return false;
    }
    std::string shown;
    // A text field answers with its value even when it has a label among its children.
    if (const UIInput* field = object->GetComponent<UIInput>()) {
        shown = field->value();
    } else if (const UILabel* label = object->GetComponentInChildren<UILabel>()) {
        shown = label->text;
    } else {
        Fail(step, "'" + step.text + "' has no label or text field to check");
        return false;
    }
    if (shown != step.expected) {
        Fail(step, "'" + step.text + "' shows \"" + shown + "\", expected \"" + step.expected + "\"");
        return false;
    }
    return true;
}

bool ScriptRunner::Screenshot(const ScriptStep& step) {
    std::string error;
    // Kept before asking, since a request accepted now may still fail in a later frame.
    lastScreenshotLine_ = step.line;
    if (!host_.Screenshot(step.text, error)) {
        Fail(step, error);
        return false;
    }
    // The picture is of the coming frame: later steps wait for it, or they would be in it.
    return false;
}

}  // namespace forecourt
