/*
 * Scrolls by changing the content object's local position; the viewport itself stays put. Scroll
 * moves at once and then corrects against the measured bounds, while CenterOn stores a target
 * position that Update approaches frame by frame. The springing flag links the two: a scroll
 * clears it, so a drag interrupts a running glide. Measurements are in the scroll view's own
 * space, where they can be compared directly.
 */
#include "platform/ui/UIScrollView.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

namespace {
// In UI units. An exponential glide only approaches its target, so the last stretch is jumped to
// let it end.
constexpr float kSpringSnapDistance = 0.5f;
}

GameObject* UIScrollView::contentObject() const {
    if (GameObject* named = content.get()) {
        if (named->transform().parent() == &transform()) return named;
        Log::Warning("Scroll view '" + objectName() + "': content '" + named->name + "' is not its child");
        return nullptr;
    }
    return transform().childCount() > 0 ? &transform().GetChild(0).gameObject() : nullptr;
}

UIRect UIScrollView::viewRect() const {
    const auto* widget = GetComponent<UIWidget>();
    return widget ? widget->localRect() : UIRect{};
}

UIRect UIScrollView::contentBounds() const {
    GameObject* moved = contentObject();
    if (!moved) return {};
    const Vector3 origin = moved->transform().localPosition();
    // Without widgets the result is an empty rectangle at the content's origin.
    UIRect bounds{origin.x, origin.y, origin.x, origin.y};
    bool any = false;
    for (const UIWidget* widget : moved->GetComponentsInChildren<UIWidget>()) {
        // The chain runs up to the scroll view, so it includes the content's current offset and
        // the bounds follow scrolling.
        const Matrix4 toView = MatrixToAncestor(widget->transform(), &transform());
        const UIRect r = widget->localRect();
        const std::array<Vector2, 4> corners{
            TransformPoint2(toView, r.xMin, r.yMin), TransformPoint2(toView, r.xMin, r.yMax),
            TransformPoint2(toView, r.xMax, r.yMax), TransformPoint2(toView, r.xMax, r.yMin)};
        const UIRect box = UIRect::Bounding(corners);
        // The first box replaces the starting point instead of joining it, or the content's origin
        // would stretch the bounds.
        bounds = any ? UIRect{std::min(bounds.xMin, box.xMin), std::min(bounds.yMin, box.yMin),
                              std::max(bounds.xMax, box.xMax), std::max(bounds.yMax, box.yMax)}
                     : box;
        any = true;
    }
    return bounds;
}

// A mask of ones and zeros that callers multiply into a movement to drop the locked axis.
Vector2 UIScrollView::AllowedAxes() const {
    switch (movement) {
        case UIScrollMovement::Horizontal:
            return {1.0f, 0.0f};
        case UIScrollMovement::Vertical:
            return {0.0f, 1.0f};
        case UIScrollMovement::Unrestricted:
            break;
    }
    return {1.0f, 1.0f};
}

void UIScrollView::MoveContentBy(const Vector2& delta) {
    GameObject* moved = contentObject();
    if (!moved) return;
    Vector3 position = moved->transform().localPosition();
    position.x += delta.x;
    position.y += delta.y;
    moved->transform().SetLocalPosition(position);
}

void UIScrollView::Scroll(const Vector2& delta) {
    springing_ = false;
    MoveContentBy(delta * AllowedAxes());
    if (restrictWithinBounds) Restrict();
}

// Works out one corrective shift per axis. Content that fits is pinned to the left or top edge;
// larger content is moved only when a gap shows at one side. A view from -200 to 200 and 1000
// units of content whose top is at 150 give a shift of 50 upwards.
void UIScrollView::Restrict() {
    const UIRect view = viewRect();
    const UIRect bounds = contentBounds();
    Vector2 shift{0.0f, 0.0f};
    if (bounds.width() <= view.width())
        shift.x = view.xMin - bounds.xMin;
    else if (bounds.xMin > view.xMin)
        shift.x = view.xMin - bounds.xMin;
    else if (bounds.xMax < view.xMax)
        shift.x = view.xMax - bounds.xMax;
    // Top comes first here because y points up, making yMax the edge where content starts.
    if (bounds.height() <= view.height())
        shift.y = view.yMax - bounds.yMax;
    else if (bounds.yMax < view.yMax)
        shift.y = view.yMax - bounds.yMax;
    else if (bounds.yMin > view.yMin)
        shift.y = view.yMin - bounds.yMin;
    MoveContentBy(shift * AllowedAxes());
}

void UIScrollView::CenterOn(const Transform& target, bool instant) {
    GameObject* moved = contentObject();
    if (!moved) return;
    Vector2 middle{0.0f, 0.0f};
    if (const auto* widget = target.gameObject().GetComponent<UIWidget>()) middle = widget->localRect().center();
    // The target's place already reflects the current scroll position, so the difference to the
    // viewport's middle is exactly how far the content must still move.
    const Vector2 targetInView = TransformPoint2(MatrixToAncestor(target, &transform()), middle.x, middle.y);
    const Vector2 offset = (viewRect().center() - targetInView) * AllowedAxes();
    const Vector3 position = moved->transform().localPosition();
    springTarget_ = Vector2(position.x, position.y) + offset;
    springing_ = true;
    // A strength that is zero, negative or NaN could not carry a glide to its target, so the
    // content jumps instead.
    if (instant || !(springStrength > 0.0f)) {
        MoveContentBy(offset);
        springing_ = false;
    }
}

void UIScrollView::Update() {
    // Only a glide needs the content: looking it up every frame would repeat a misplaced
    // content's warning sixty times a second.
    if (!springing_) return;
    GameObject* moved = contentObject();
    if (!moved) {
        springing_ = false;
        return;
    }
    const Vector3 position = moved->transform().localPosition();
    const Vector2 now{position.x, position.y};
    // Makes the glide independent of frame rate: two short frames cover as much as one of their
    // combined length. Strength 8 at 1/60 s covers about 12.5% of the remaining way.
    const float share = 1.0f - std::exp(-springStrength * gameObject().engine().unscaledDeltaTime());
    Vector2 next = now + (springTarget_ - now) * share;
    if (glm::length(springTarget_ - next) < kSpringSnapDistance) {
        next = springTarget_;
        springing_ = false;
    }
    moved->transform().SetLocalPosition(Vector3(next.x, next.y, position.z));
}

}  // namespace forecourt
