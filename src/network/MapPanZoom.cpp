/*
 * Scales and moves the scroll view's content in answer to the input axes. Both SetZoom and Frame
 * scale through ScaleAboutMiddle, which limits the zoom, and finish with a scroll of zero so that
 * the view brings the city's edges back inside. When the view or its content is absent, these
 * calls do nothing.
 */
#include "network/MapPanZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/movement/InputAxes.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

UIScrollView* MapPanZoom::View() const { return GetComponent<UIScrollView>(); }

GameObject* MapPanZoom::City() const {
    UIScrollView* view = View();
    return view ? view->contentObject() : nullptr;
}

void MapPanZoom::Start() {
    // The view's size comes from its anchors; framing needs it now, before the first layout pass.
    if (auto* widget = GetComponent<UIWidget>()) widget->UpdateLayout();
    if (!startFrame.empty()) Frame(startFrame);
}

void MapPanZoom::Update() {
    const InputAxes& axes = InputAxes::Current();
    const float dt = gameObject().engine().unscaledDeltaTime();
    const float zoomAxis = axes.Get(InputAxes::kZoom);
    // The power makes zooming independent of the frame rate: at 1.8 a second, two frames of 0.25 s
    // multiply to the same 1.34 as one of 0.5 s. A negative axis gives the inverse factor.
    if (zoomAxis != 0.0f) SetZoom(zoom() * std::pow(zoomPerSecond, zoomAxis * dt));
    const float wheel = axes.Get(InputAxes::kZoomSteps);
    // Steps are counted, not held, so frame time plays no part: two steps at 1.25 give 1.5625.
    if (wheel != 0.0f) SetZoom(zoom() * std::pow(zoomPerStep, wheel));
    const Vector2 pan{axes.Get(InputAxes::kHorizontal), axes.Get(InputAxes::kVertical)};
    // Pressing right shows what lies to the right: the city moves the other way.
    if (pan.x != 0.0f || pan.y != 0.0f)
        if (UIScrollView* view = View()) view->Scroll(-pan * panSpeed * dt);
}

float MapPanZoom::zoom() const {
    const GameObject* city = City();
    return city ? city->transform().localScale().x : 1.0f;
}

float MapPanZoom::MinZoom() const {
    const UIScrollView* view = View();
    const GameObject* city = City();
    const auto* ground = city ? city->GetComponent<UIWidget>() : nullptr;
    if (!view || !ground || ground->width() <= 0 || ground->height() <= 0) return 1.0f;
    const UIRect shown = view->viewRect();
    // The larger ratio is needed to cover both directions. A 1000 x 600 view over a 2000 x 1000
    // city gives 0.5 and 0.6; at 0.5 the city would be only 500 high.
    return std::max(shown.width() / static_cast<float>(ground->width()), shown.height() / static_cast<float>(ground->height()));
}

void MapPanZoom::SetZoom(float wanted) {
    UIScrollView* view = View();
    if (!view || !City()) return;
    ScaleAboutMiddle(wanted);
    view->Scroll(Vector2(0.0f));
}

void MapPanZoom::ScaleAboutMiddle(float wanted) {
    const UIScrollView* view = View();
    GameObject* city = City();
    if (!view || !city) return;
    const float before = zoom();
    // The upper limit is raised to MinZoom when maxZoom is lower, because std::clamp requires its
    // bounds in order; covering the view then wins over maxZoom.
    const float after = std::clamp(wanted, MinZoom(), std::max(MinZoom(), maxZoom));
    // The city point under the middle of the view stays there.
    const Vector2 middle = view->viewRect().center();
    const Vector3 position = city->transform().localPosition();
    // Undoes position and scale to get the point in city units. With the middle at 0, the city at
    // -100 and scale 1, the point is 100; at scale 2 the city must move to -200.
    const Vector2 point = (middle - Vector2(position.x, position.y)) / before;
    const Vector2 moved = middle - point * after;
    city->transform().SetLocalScale(Vector3(after, after, 1.0f));
    city->transform().SetLocalPosition(Vector3(moved.x, moved.y, position.z));
}

void MapPanZoom::Frame(const UIRect& region) {
    UIScrollView* view = View();
    GameObject* city = City();
    if (!view || !city || region.empty()) return;
    const UIRect shown = view->viewRect();
    // The city is placed anew right below: keeping it inside the view is done once, after that.
    ScaleAboutMiddle(std::min(shown.width() / region.width(), shown.height() / region.height()));
    // Read back because the limits may have changed the scale that was asked for.
    const float scale = zoom();
    const Vector2 target = shown.center() - region.center() * scale;
    city->transform().SetLocalPosition(Vector3(target.x, target.y, 0.0f));
    view->Scroll(Vector2(0.0f));
}

}  // namespace forecourt
