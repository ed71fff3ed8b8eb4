/*
 * Sizes a widget, keeps its aspect ratio and places it against the nearest widget or root above
 * it. The size setters settle the derived side and then mark the registry's layout stale.
 * UpdateLayoutIfChanged compares the present inputs with the last snapshot, and on a difference
 * runs UpdateLayout and stores a new one. An anchor target is an ancestor's present rectangle, so
 * parents have to be laid out before their children. Alpha, the local rectangle and the screen
 * corners are computed on request.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UISystem.h"

namespace forecourt {

namespace {

// Rounds to a whole size. The negated test also turns NaN into 0, and the cap keeps huge or
// infinite values within int.
int ToSize(float value) {
    if (!(value > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(value, 1.0e9f)));
}

// Where an axis of the widget goes: its new lower edge and size.
struct AxisPlacement {
    float lower;
    int size;
};

// With a target starting at -100 and 200 wide, relative 0.5 and absolute 10 give -100 + 100 + 10 =
// 10.
float AnchorEdge(const UIAnchor& anchor, float targetLower, float targetSize) {
    return targetLower + anchor.relative * targetSize + anchor.absolute;
}

// The size an axis gets from its anchors; the present size unless both edges are anchored.
int AnchoredSize(const UIAnchor& lowerAnchor, const UIAnchor& upperAnchor, float targetLower, float targetSize,
                 int size) {
    if (!lowerAnchor.enabled || !upperAnchor.enabled) return size;
    // Edges that cross give a negative difference, which ToSize turns into 0.
    return ToSize(AnchorEdge(upperAnchor, targetLower, targetSize) - AnchorEdge(lowerAnchor, targetLower, targetSize));
}

// Lower edge for a (possibly aspect-adjusted) size; NaN when the axis is not anchored.
float AnchoredLower(const UIAnchor& lowerAnchor, const UIAnchor& upperAnchor, float targetLower, float targetSize,
                    int size) {
    const float lower = AnchorEdge(lowerAnchor, targetLower, targetSize);
    const float upper = AnchorEdge(upperAnchor, targetLower, targetSize);
    // Centres the size between both edges, which matters when the aspect changed it: edges 0 and
    // 100 with size 60 give 20.
    if (lowerAnchor.enabled && upperAnchor.enabled) return (lower + upper - static_cast<float>(size)) * 0.5f;
    if (lowerAnchor.enabled) return lower;
    if (upperAnchor.enabled) return upper - static_cast<float>(size);
    return std::nanf("");
}

}  // namespace

UIWidget::UIWidget() {
    if (Engine* engine = Engine::CurrentOrNull()) UISystem::Of(*engine).AddWidget(*this);
}

UIWidget::~UIWidget() {
    // The registry holds plain pointers to widgets, so this one must leave the list before its
    // memory goes.
    if (layoutRegistry_) layoutRegistry_->RemoveWidget(*this);
}

// Asking for the side the aspect mode derives resizes the source side to match, so the widget keeps
// its shape (the derived side may then differ from the asked one by rounding).
void UIWidget::SetWidth(int width) {
    width_ = std::max(0, width);
    // With ratio 1.5, a width of 100 gives height 67, from which ApplyAspect then derives width
    // 101.
    if (keepAspectRatio_ == AspectRatioSource::BasedOnHeight)
        height_ = ToSize(static_cast<float>(width_) / aspectRatio_);
    ApplyAspect();
    SizeChanged();
}

void UIWidget::SetHeight(int height) {
    height_ = std::max(0, height);
    if (keepAspectRatio_ == AspectRatioSource::BasedOnWidth)
        width_ = ToSize(static_cast<float>(height_) * aspectRatio_);
    ApplyAspect();
    SizeChanged();
}

void UIWidget::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ApplyAspect();
    SizeChanged();
}

void UIWidget::SetKeepAspectRatio(AspectRatioSource mode) {
    // A side of zero has no shape to keep: its ratio (0 or infinite) would flatten the widget or
    // stretch the derived side without bound, so the previous ratio stays.
    if (keepAspectRatio_ == AspectRatioSource::Free && mode != AspectRatioSource::Free && width_ > 0 && height_ > 0)
        aspectRatio_ = static_cast<float>(width_) / static_cast<float>(height_);
    keepAspectRatio_ = mode;
    ApplyAspect();
    SizeChanged();
}

void UIWidget::SetAspectRatio(float widthOverHeight) {
    // The negated comparison rejects NaN along with zero and negatives; a ratio of zero would
    // break the divisions by aspectRatio_.
    if (!(widthOverHeight > 0.0f) || !std::isfinite(widthOverHeight)) return;
    aspectRatio_ = widthOverHeight;
    ApplyAspect();
    SizeChanged();
}

void UIWidget::SizeChanged() {
    if (layoutRegistry_) layoutRegistry_->MarkLayoutStale();
}

// Recomputes the derived side from the source side; in Free mode both stay. It does not report the
// change, so callers follow up with SizeChanged.
void UIWidget::ApplyAspect() {
    if (keepAspectRatio_ == AspectRatioSource::BasedOnWidth)
        height_ = ToSize(static_cast<float>(width_) / aspectRatio_);
    else if (keepAspectRatio_ == AspectRatioSource::BasedOnHeight)
        width_ = ToSize(static_cast<float>(height_) * aspectRatio_);
}

// Multiplies the widget's alpha by that of each widget above it, so 0.5 under 0.5 gives 0.25.
// Objects without a widget are passed over, and the clamp comes last, on the product.
float UIWidget::finalAlpha() const {
    float alpha = color.a;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (t != &transform())
            if (const auto* above = t->gameObject().GetComponent<UIWidget>()) alpha *= above->color.a;
        // Tested after the multiplication, so a widget on the root's own object still counts,
        // while anything above the root does not.
        if (t->gameObject().GetComponent<UIRoot>()) break;
    }
    return std::clamp(alpha, 0.0f, 1.0f);
}

Color UIWidget::finalColor() const { return {color.r, color.g, color.b, finalAlpha()}; }

void UIWidget::UpdateLayout() {
    ApplyAnchors();
    // ApplyAnchors returns early without anchors or a target, so the aspect has to be applied here
    // as well.
    ApplyAspect();
    SizeChanged();
}

UIWidget::LayoutInputs UIWidget::CurrentLayoutInputs() const {
    LayoutInputs inputs{leftAnchor, rightAnchor, bottomAnchor, topAnchor, pivot, width_, height_, keepAspectRatio_,
                        aspectRatio_, transform().localPosition(), transform().parent(), false, {}};
    inputs.hasTarget = AnchorTargetInParent(inputs.target);
    return inputs;
}

bool UIWidget::layoutInputsChanged() const {
    // Unanchored, the layout has nothing to do: the size setters keep the aspect themselves.
    if (!anchored()) return false;
    if (!laidOut_) return true;
    // The widget's own inputs first: they need no look at other objects.
    const LayoutInputs& last = lastLayout_;
    const Transform& own = transform();
    if (!(leftAnchor.get() == last.left && rightAnchor.get() == last.right && bottomAnchor.get() == last.bottom &&
          topAnchor.get() == last.top && pivot.get() == last.pivot && width_ == last.width && height_ == last.height &&
          keepAspectRatio_ == last.aspectMode && aspectRatio_ == last.aspectRatio &&
          own.localPosition() == last.position && own.parent() == last.parent))
        return true;
    UIRect target;
    const bool hasTarget = AnchorTargetInParent(target);
    // The target is compared by value in the parent's space, so a resized ancestor is noticed even
    // when this widget's own fields are the same.
    return hasTarget != last.hasTarget || !(target == last.target);
}

bool UIWidget::UpdateLayoutIfChanged() {
    if (!layoutInputsChanged()) return false;
    UpdateLayout();
    // Taken after the layout, which itself writes size and position. An earlier snapshot would
    // make those results look like new inputs at the next check.
    lastLayout_ = CurrentLayoutInputs();
    laidOut_ = true;
    return true;
}

// Finds the nearest ancestor with a root or a widget and gives its rectangle in the parent's
// space, the space localPosition uses. On one object the root wins over the widget. With no such
// ancestor it returns false and leaves `out` as it was.
bool UIWidget::AnchorTargetInParent(UIRect& out) const {
    const Transform* parent = transform().parent();
    for (const Transform* t = parent; t; t = t->parent()) {
        UIRect rect;
        if (const auto* root = t->gameObject().GetComponent<UIRoot>())
            rect = root->localRect();
        else if (const auto* widget = t->gameObject().GetComponent<UIWidget>())
            rect = widget->localRect();
        else
            continue;
        if (t == parent) {
            out = rect;  // the common case: no object in between, so no change of space
            return true;
        }
        // The matrix leads from the parent up to the ancestor, so its inverse brings the
        // ancestor's corners down. All four are needed because a rotation in between can make any
        // of them the outermost; the result is their bounding box.
        const Matrix4 toParent = glm::inverse(MatrixToAncestor(*parent, t));
        const std::array<Vector2, 4> corners{
            TransformPoint2(toParent, rect.xMin, rect.yMin), TransformPoint2(toParent, rect.xMin, rect.yMax),
            TransformPoint2(toParent, rect.xMax, rect.yMax), TransformPoint2(toParent, rect.xMax, rect.yMin)};
        out = UIRect::Bounding(corners);
        return true;
    }
    return false;
}

// Sizes come first, then the aspect, then the position, because the position depends on the final
// size. For a target from 0 to 200 anchored at both sides, an aspect that cuts the width to 120
// gives left 40, and pivot 0.5 puts x at 100.
void UIWidget::ApplyAnchors() {
    UIRect target;
    if (!anchored() || !AnchorTargetInParent(target)) return;
    width_ = AnchoredSize(leftAnchor, rightAnchor, target.xMin, target.width(), width_);
    height_ = AnchoredSize(bottomAnchor, topAnchor, target.yMin, target.height(), height_);
    ApplyAspect();
    Vector3 position = transform().localPosition();
    const float left = AnchoredLower(leftAnchor, rightAnchor, target.xMin, target.width(), width_);
    const float bottom = AnchoredLower(bottomAnchor, topAnchor, target.yMin, target.height(), height_);
    // NaN means neither edge of this axis is anchored, so that coordinate keeps its present value.
    if (!std::isnan(left)) position.x = left + pivot->x * static_cast<float>(width_);
    if (!std::isnan(bottom)) position.y = bottom + pivot->y * static_cast<float>(height_);
    transform().SetLocalPosition(position);
}

UIRect UIWidget::localRect() const {
    // The pivot lies at the object's origin: width 100 with pivot 0.5 spans -50 to 50.
    const float xMin = -pivot->x * static_cast<float>(width_);
    const float yMin = -pivot->y * static_cast<float>(height_);
    return {xMin, yMin, xMin + static_cast<float>(width_), yMin + static_cast<float>(height_)};
}

UIRoot* UIWidget::root() const { return gameObject().GetComponentInParent<UIRoot>(); }

std::array<Vector2, 4> UIWidget::screenCorners() const {
    const UIRoot* owner = root();
    // Without a root there is no way to the screen, so the corners come back as value-initialised
    // points.
    if (!owner) return {};
    const Matrix4 toRoot = MatrixToAncestor(transform(), &owner->transform());
    const UIRect rect = localRect();
    // The corners run round the rectangle from (xMin, yMin) by way of (xMin, yMax), and each is
    // transformed on its own, so a rotated widget keeps its true outline here.
    return {owner->ToScreen(TransformPoint2(toRoot, rect.xMin, rect.yMin)),
            owner->ToScreen(TransformPoint2(toRoot, rect.xMin, rect.yMax)),
            owner->ToScreen(TransformPoint2(toRoot, rect.xMax, rect.yMax)),
            owner->ToScreen(TransformPoint2(toRoot, rect.xMax, rect.yMin))};
}

// For a rotated widget this is the upright box around the corners, larger than the widget itself.
UIRect UIWidget::screenRect() const { return UIRect::Bounding(screenCorners()); }

}  // namespace forecourt
