#include "shift/GuidanceMarkers.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/Kassa.h"
#include "shift/ShiftContext.h"
#include "shift/ShiftTutorial.h"
#include "shift/StateHoseFuel.h"

namespace forecourt {

namespace {

// The pump state that each hint of the first shift asks the player to deal with, by hint number:
// the car pulling up, the order, the hose in, the desk, the filling, the hose out, the farewell.
constexpr int kAnyCar = -1;
constexpr int kNoStep = -2;
constexpr int kHintSteps[] = {kAnyCar,
                              static_cast<int>(StateHoseFuel::WaitTakingOrder),
                              static_cast<int>(StateHoseFuel::WaitHoseIn),
                              static_cast<int>(StateHoseFuel::WaitStartPourGas),
                              static_cast<int>(StateHoseFuel::Filling),
                              static_cast<int>(StateHoseFuel::WaitHoseOut),
                              kNoStep};

bool WaitsForPlayer(int state) {
    switch (static_cast<StateHoseFuel>(state)) {
        case StateHoseFuel::WaitTakingOrder:
        case StateHoseFuel::WaitHoseIn:
        case StateHoseFuel::WaitStartPourGas:
        case StateHoseFuel::WaitHoseOut: return true;
        default: return false;
    }
}

GuidanceTarget TargetOf(int index, int state) {
    return static_cast<StateHoseFuel>(state) == StateHoseFuel::WaitStartPourGas ? GuidanceTarget::Desk()
                                                                                : GuidanceTarget::Pump(index);
}

}  // namespace

GuidanceTarget GuidanceMarkers::Choose(const std::vector<PumpView>& pumps, int tutorialHint) {
    const int hints = static_cast<int>(std::size(kHintSteps));
    if (tutorialHint >= 0 && tutorialHint < hints && kHintSteps[tutorialHint] != kNoStep) {
        const int wanted = kHintSteps[tutorialHint];
        for (int i = 0; i < static_cast<int>(pumps.size()); ++i) {
            const PumpView& pump = pumps[static_cast<std::size_t>(i)];
            if (!pump.forPlayer || !pump.hasCar) continue;
            if (wanted == kAnyCar || pump.state == wanted) return TargetOf(i, pump.state);
        }
    }
    // The oldest waiting step; on a tie the first pump.
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(pumps.size()); ++i) {
        const PumpView& pump = pumps[static_cast<std::size_t>(i)];
        if (!pump.forPlayer || !pump.hasCar || !WaitsForPlayer(pump.state)) continue;
        if (oldest < 0 || pump.since < pumps[static_cast<std::size_t>(oldest)].since) oldest = i;
    }
    return oldest < 0 ? GuidanceTarget::None() : TargetOf(oldest, pumps[static_cast<std::size_t>(oldest)].state);
}

void GuidanceMarkers::Awake() { ShiftContext::Of(*this).Register(*this); }

void GuidanceMarkers::Track(const Game3d& shift) {
    pumps_.resize(shift.hoseFuels_All().size());
    for (std::size_t i = 0; i < pumps_.size(); ++i) {
        PumpView& view = pumps_[i];
        const HoseFuel* pump = shift.hoseFuels_All()[i].get();
        if (!pump) {
            view = PumpView{};
            continue;
        }
        const int state = static_cast<int>(pump->state);
        if (state != view.state) view.since = Time::time();
        view.state = state;
        view.forPlayer = !pump->bot;
        view.hasCar = pump->CFC || !pump->carsInQueue.empty();
    }
}

void GuidanceMarkers::Update() {
    // Nothing to point at without the controller's pumps; without the tutorial, no step leads.
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    if (!shift) return;
    Track(*shift);
    const ShiftTutorial* tutorial = parts.Find<ShiftTutorial>();
    target_ = Choose(pumps_, tutorial ? tutorial->runningHint() : -1);
}

bool GuidanceMarkers::TargetPoint(Vector3& out) const {
    const ShiftContext& parts = ShiftContext::Of(*this);
    const Game3d* shift = parts.Find<Game3d>();
    if (!shift) return false;
    switch (target_.kind) {
        case GuidanceTarget::Kind::Pump: {
            const auto index = static_cast<std::size_t>(target_.pump);
            if (index >= shift->hoseFuels_All().size() || !shift->hoseFuels_All()[index]) return false;
            out = shift->hoseFuels_All()[index]->transform().TransformPoint(overPump);
            return true;
        }
        case GuidanceTarget::Kind::Desk: {
            const Kassa* desk = parts.Find<Kassa>();
            if (!desk) return false;
            out = desk->transform().TransformPoint(overDesk);
            return true;
        }
        case GuidanceTarget::Kind::None: break;
    }
    return false;
}

bool GuidanceMarkers::edgeArrowShown() const { return edgeArrow && edgeArrow->gameObject().activeSelf(); }

// After the player and the cameras have moved, so the marker faces the view of this frame.
void GuidanceMarkers::LateUpdate() {
    // Where the target is and which camera looks are found once for both markers: placing the
    // marker moves neither.
    Vector3 at(0.0f);
    const bool show = target_.kind != GuidanceTarget::Kind::None && (!wanted || wanted()) && TargetPoint(at);
    const Camera* camera = Camera::main();
    PlaceMarker(show, at, camera);
    PlaceEdgeArrow(show, at, camera);
}

void GuidanceMarkers::PlaceMarker(bool show, Vector3 at, const Camera* camera) {
    GameObject* arrow = marker.get();
    if (!arrow) return;
    if (arrow->activeSelf() != show) arrow->SetActive(show);
    if (!show) return;
    if (WorldText* text = markerText.get())
        text->text = target_.kind == GuidanceTarget::Kind::Desk ? kDeskCaption : std::to_string(target_.pump + 1);
    at.y += bobHeight * std::sin(Time::unscaledTime() * bobPerSecond * 6.2831853f);
    if (camera && camera->transform().position().y > overviewCameraHeight) at.y += overviewLift;
    Transform& pose = arrow->transform();
    pose.SetPosition(at);
    if (!camera) return;
    // Turned about the vertical to face the camera, and grown with distance, so it reads from the
    // far overview as from the forecourt.
    const Vector3 toCamera = camera->transform().position() - at;
    const float yaw = std::atan2(toCamera.x, toCamera.z) * 57.2957795f;
    pose.SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    const float distance = std::sqrt(toCamera.x * toCamera.x + toCamera.y * toCamera.y + toCamera.z * toCamera.z);
    const float grow = distance > plainSizeDistance ? distance / plainSizeDistance : 1.0f;
    pose.SetLocalScale(Vector3(grow));
}

void GuidanceMarkers::PlaceEdgeArrow(bool show, const Vector3& at, const Camera* camera) {
    UIWidget* arrow = edgeArrow.get();
    if (!arrow) return;
    const UIRoot* root = arrow->gameObject().GetComponentInParent<UIRoot>();
    show = show && camera && root;
    Vector2 direction(0.0f);
    if (show) {
        const Vector2 screen = root->virtualSize();
        const float aspect = screen.y > 0.0f ? screen.x / screen.y : camera->aspect;
        const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 0.0174532925f);
        // The target in the camera's own axes: x right, y up, z ahead.
        const Transform& eye = camera->transform();
        const Vector3 offset = at - eye.position();
        const float ahead = glm::dot(offset, eye.forward());
        const float right = glm::dot(offset, eye.right());
        const float up = glm::dot(offset, eye.up());
        const Vector2 flat(offset.x, offset.z);
        const bool arrived = glm::length(flat) < arrivedDistance;
        const bool inFront = ahead > 0.01f;
        const float x = inFront ? right / (ahead * tanHalf * aspect) : 0.0f;
        const float y = inFront ? up / (ahead * tanHalf) : 0.0f;
        if (arrived || (inFront && std::abs(x) <= 1.0f && std::abs(y) <= 1.0f)) {
            show = false;  // in view, the marker itself shows the way
        } else {
            // Behind the camera the way is to the side it lies on, never straight ahead.
            direction = inFront ? Vector2(x * screen.x, y * screen.y) * 0.5f : Vector2(right, up * 0.25f);
            if (glm::length(direction) < 1e-4f) direction = Vector2(1.0f, 0.0f);
            // From the middle of the free area toward the target, out to the area's edge.
            const float areaLeft = -screen.x * 0.5f + edgeMargin, areaRight = screen.x * 0.5f - edgeMargin;
            const float areaBottom = -screen.y * 0.5f + edgeMarginBottom, areaTop = screen.y * 0.5f - edgeMarginTop;
            const Vector2 middle((areaLeft + areaRight) * 0.5f, (areaBottom + areaTop) * 0.5f);
            const Vector2 half(std::max((areaRight - areaLeft) * 0.5f, 0.0f), std::max((areaTop - areaBottom) * 0.5f, 0.0f));
            const float reach = std::min(half.x / std::max(std::abs(direction.x), 1e-4f), half.y / std::max(std::abs(direction.y), 1e-4f));
            arrow->transform().SetLocalPosition(Vector3(middle + direction * reach, 0.0f));
            arrow->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, std::atan2(direction.y, direction.x) * 57.2957795f));
        }
    }
    if (arrow->gameObject().activeSelf() != show) arrow->gameObject().SetActive(show);
}

}  // namespace forecourt
