/*
 * Keeps anchored widgets laid out and answers what to draw, what a point touches and which scroll
 * view lies under it. UpdateLayouts compares cheap change signals first and walks the trees only
 * when a layout input differs. The queries share one recursive walk that fills whichever lists the
 * caller supplied, and they rank results by the same Order, so drawing and touching agree on what
 * is on top. The window size, UI scale and focused input also live here, for roots and inputs to
 * read.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIClickable.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouchArea.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {

namespace {

// Corners are transformed one by one because a rotated widget is no longer an upright rectangle.
// The order matches UIDrawItem::corners.
std::array<Vector2, 4> ScreenCorners(const UIRoot& root, const Matrix4& toRoot, const UIRect& rect) {
    return {root.ToScreen(TransformPoint2(toRoot, rect.xMin, rect.yMin)),
            root.ToScreen(TransformPoint2(toRoot, rect.xMin, rect.yMax)),
            root.ToScreen(TransformPoint2(toRoot, rect.xMax, rect.yMax)),
            root.ToScreen(TransformPoint2(toRoot, rect.xMax, rect.yMin))};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A clickable that refuses touches (a disabled button) makes the whole object let them through.
struct ClickState {
    // Both flags can be set when an object has several clickables; AddTouchable then lets the
    // refusal win.
    bool accepting = false;
    bool refusing = false;
};

ClickState ClickStateOf(const GameObject& object) {
    ClickState state;
    for (const UIClickable* clickable : object.GetComponents<UIClickable>()) {
        // A switched-off clickable counts neither way, so it does not block its neighbours on the
        // object.
        if (!clickable->enabled()) continue;
        (clickable->acceptsClick() ? state.accepting : state.refusing) = true;
    }
    return state;
}

}  // namespace

UISystem::UISystem(Engine& engine)
    : engine_(engine),
      screenSize_(static_cast<float>(UIRoot::kReferenceWidth), static_cast<float>(UIRoot::kReferenceHeight)) {}

UISystem::~UISystem() {
    // Widgets may outlive the system, and their back pointer would dangle.
    for (UIWidget* widget : widgets_) widget->layoutRegistry_ = nullptr;
}

void UISystem::AddWidget(UIWidget& widget) {
    widget.layoutRegistry_ = this;
    // Remembering the index lets RemoveWidget work without a search.
    widget.layoutSlot_ = widgets_.size();
    widgets_.push_back(&widget);
    layoutStale_ = true;
}

void UISystem::RemoveWidget(UIWidget& widget) {
    const size_t slot = widget.layoutSlot_;
    // The last widget fills the gap and learns its new slot: removing slot 1 of 4 moves the widget
    // from slot 3 to slot 1. This also holds when the removed widget is the last one, but widgets_
    // keeps no order.
    widgets_[slot] = widgets_.back();
    widgets_[slot]->layoutSlot_ = slot;
    widgets_.pop_back();
    widget.layoutRegistry_ = nullptr;
    // The watch list holds plain pointers, so the entry must go before the next check reads it.
    std::erase_if(watched_, [&widget](const WatchedWidget& watched) { return watched.widget == &widget; });
    layoutStale_ = true;
}

bool UISystem::SomethingBesidesPlacementsChanged() const {
    // The edit count is shared by all engines, so an assignment in another one merely costs an
    // extra comparison here.
    return layoutStale_ || seenFieldEdits_ != UILayoutFieldEdits::count() ||
           seenStructureVersion_ != engine_.structureVersion();
}

// Which widgets are anchored, active and enabled changes only with a layout field or the tree.
void UISystem::WatchLiveAnchoredWidgets() {
    watched_.clear();
    for (UIWidget* widget : widgets_)
        if (widget->anchored() && widget->isActiveAndEnabled()) watched_.push_back({widget, &widget->transform(), 0});
    // The signals are marked as seen here, so following frames go by world stamps alone until one
    // of them changes again.
    layoutStale_ = false;
    seenFieldEdits_ = UILayoutFieldEdits::count();
    seenStructureVersion_ = engine_.structureVersion();
}

// A widget's inputs are its own fields and sizes, its placement under its parent, its anchor
// target's rectangle, the in-between objects' placements, the window and the roots. All but the
// placements are seen by SomethingBesidesPlacementsChanged; a placement change of the widget, its
// parent or anything above gives the widget's object a new world stamp.
bool UISystem::AnyLayoutInputChanged() {
    const bool compareAll = SomethingBesidesPlacementsChanged();
    if (compareAll) WatchLiveAnchoredWidgets();
    for (WatchedWidget& watched : watched_) {
        const std::uint64_t stamp = watched.transform->worldStamp();
        // After a rebuild the stamps are only placeholders, so each widget is compared; otherwise
        // an unchanged stamp means nothing above the widget moved.
        if (!compareAll && stamp == watched.checkedStamp) continue;
        // Leaving early keeps older stamps on the rest, which is fine because UpdateLayouts ends
        // by refreshing them all.
        if (watched.widget->layoutInputsChanged()) return true;
        watched.checkedStamp = stamp;
    }
    return false;
}

void UISystem::NoteLayoutsChecked() {
    // Read again after the walk, since laying out can move objects and give them new stamps; the
    // old ones would cause needless comparisons next frame.
    for (WatchedWidget& watched : watched_) watched.checkedStamp = watched.transform->worldStamp();
    // Laying out resized widgets, which flagged the layout as stale; all of it is up to date now.
    layoutStale_ = false;
}

bool UISystem::Order::operator<(const Order& other) const {
    // Root depth outweighs widget depth, and the walk's sequence breaks ties: (0, 5, 10) sorts
    // below (1, 0, 2). At equal depths a child therefore lies over its parent and a later sibling
    // over an earlier one.
    return std::tie(rootDepth, depth, sequence) < std::tie(other.rootDepth, other.depth, other.sequence);
}

void UISystem::SetScreenSize(int width, int height) {
    // The previous size stays in force; a zero would make the roots' pixel scale zero, and
    // FromScreen divides by it.
    if (width <= 0 || height <= 0) return;
    screenSize_ = {static_cast<float>(width), static_cast<float>(height)};
    layoutStale_ = true;
}

// A NaN or infinite scale leaves the old one in place, while 3.0 becomes 2.0.
void UISystem::SetUiScale(float scale) {
    // Far outside what any option allows, the screen would be unusable: keep it readable.
    if (std::isfinite(scale)) uiScale_ = std::clamp(scale, 0.5f, 2.0f);
    layoutStale_ = true;
}

void UISystem::Register(UIRoot& root) {
    for (const Ref<UIRoot>& known : roots_)
        if (known.get() == &root) return;
    roots_.emplace_back(root);
    layoutStale_ = true;
}

void UISystem::Unregister(UIRoot& root) {
    // Also sweeps out references to roots that have since been destroyed.
    std::erase_if(roots_, [&root](const Ref<UIRoot>& known) { return !known || known.get() == &root; });
    layoutStale_ = true;
}

std::vector<UIRoot*> UISystem::roots() const {
    std::vector<UIRoot*> live;
    for (const Ref<UIRoot>& known : roots_)
        if (UIRoot* root = known.get(); root && root->isActiveAndEnabled()) live.push_back(root);
    // Instance ids grow with creation, so a root hidden and shown again keeps its place.
    std::sort(live.begin(), live.end(), [](const UIRoot* a, const UIRoot* b) {
        return std::tuple(a->depth, a->instanceId()) < std::tuple(b->depth, b->instanceId());
    });
    return live;
}

void UISystem::UpdateLayouts() {
    // Reset before the early return, so a frame without changes reports zero.
    lastLayoutCount_ = 0;
    if (!AnyLayoutInputChanged()) return;
    for (UIRoot* root : roots()) {
        // Depth first, parents before children, so anchors see their target's new rectangle.
        std::vector<GameObject*> stack{&root->gameObject()};
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            // Skips the whole subtree, as the children are pushed only further down.
            if (!object->activeInHierarchy()) continue;
            // A nested root is a screen of its own and gets its turn from roots().
            if (object != &root->gameObject() && object->GetComponent<UIRoot>()) continue;
            // A disabled widget is not laid out, yet its children are still visited.
            if (auto* widget = object->GetComponent<UIWidget>(); widget && widget->enabled())
                lastLayoutCount_ += widget->UpdateLayoutIfChanged() ? 1 : 0;
            const auto& children = object->transform().children();
            // Pushed in reverse so that the stack hands them back in child order.
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
        }
    }
    // Widgets outside every root are never laid out; taking note of their inputs keeps them from
    // asking for a walk every frame.
    for (UIWidget* widget : widgets_)
        if (widget->anchored() && widget->isActiveAndEnabled() && widget->layoutInputsChanged()) {
            widget->lastLayout_ = widget->CurrentLayoutInputs();
            widget->laidOut_ = true;
        }
    NoteLayoutsChecked();
}

void UISystem::WalkAll(Walk& walk) const {
    // The identity matrix leaves the root object's own transform out, in line with
    // MatrixToAncestor stopping at the root.
    for (UIRoot* root : roots()) WalkObject(walk, root->gameObject(), Visit{root, Matrix4(1.0f), 1.0f, false, {}});
}

// `visit` describes what the object inherits: root, matrix, alpha and clip. It comes by value, and
// the children get a changed copy.
void UISystem::WalkObject(Walk& walk, GameObject& object, Visit visit) const {
    if (!object.activeInHierarchy()) return;
    if (&object != &visit.root->gameObject() && object.GetComponent<UIRoot>()) return;  // walked as its own root
    const auto* widget = object.GetComponent<UIWidget>();
    // Alpha multiplies down the tree, and a disabled widget still passes its own on: 0.5 above 0.5
    // shows at 0.25.
    const float alpha = visit.alphaAbove * (widget ? widget->color.a : 1.0f);
    // The number advances for objects without a widget too, so touch areas on them can be ranked;
    // their depth counts as 0.
    const Order order{visit.root->depth, widget ? widget->depth : 0, walk.sequence++};
    if (widget && widget->enabled() && walk.draws) AddDraw(walk, *widget, visit, alpha, order);
    if (walk.touchables) AddTouchable(walk, object, visit, order);

    Visit below = visit;
    below.alphaAbove = alpha;
    auto* view = object.GetComponent<UIScrollView>();
    if (view && view->enabled() && widget) {
        // Clipping uses the upright box around the viewport on screen, so a rotated viewport clips
        // to that box. The view's own widget was added before this and is not clipped by it.
        const UIRect viewport = UIRect::Bounding(ScreenCorners(*visit.root, visit.toRoot, view->viewRect()));
        // Nested viewports narrow each other: 0 to 400 within 300 to 700 leaves 300 to 400.
        below.clip = visit.clipped ? visit.clip.Intersect(viewport) : viewport;
        below.clipped = true;
        if (walk.scrollViews) walk.scrollViews->push_back({view, order, below.clip});
    }
    // Nothing in the walk changes the tree, so the children need no copy.
    for (Transform* child : object.transform().children()) {
        // Starts from the parent's matrix for each child; building on `below` would add up the
        // siblings' transforms.
        below.toRoot = visit.toRoot * LocalMatrix(*child);
        WalkObject(walk, child->gameObject(), below);
    }
}

namespace {

// Only what shows: a plain widget, a sprite without a picture and a label without text draw nothing.
bool DrawsSomething(const UIWidget& widget) {
    switch (widget.kind()) {
        case UIWidgetKind::Sprite:
            return !static_cast<const UISprite&>(widget).spriteName.empty();
        case UIWidgetKind::Label:
            return !static_cast<const UILabel&>(widget).text.empty();
        case UIWidgetKind::Container:
            break;
    }
    return false;
}

}  // namespace

void UISystem::AddDraw(Walk& walk, const UIWidget& widget, const Visit& visit, float alpha, const Order& order) const {
    if (!DrawsSomething(widget)) return;
    const float shown = std::clamp(alpha, 0.0f, 1.0f);
    // Written as a negation so that a NaN alpha is dropped as well.
    if (!(shown > 0.0f)) return;
    UIDrawItem item;
    item.widget = &widget;
    item.kind = widget.kind();
    item.corners = ScreenCorners(*visit.root, visit.toRoot, widget.localRect());
    item.color = {widget.color.r, widget.color.g, widget.color.b, shown};
    // The first matrix column is the widget's x axis in root units, so its length is the combined
    // scale: 1.5 pixels per unit with objects scaled by 2 gives 3.
    item.scale = visit.root->pixelScale() * glm::length(Vector3(visit.toRoot[0]));
    if (item.kind == UIWidgetKind::Label) item.bold = static_cast<const UILabel&>(widget).bold;
    // Looks on the widget's own object only, so a label on a child of a disabled button is not
    // greyed by this.
    if (const auto* button = widget.GetComponent<UIButton>(); button && !button->isEnabled())
        item.color = Multiply(item.color, button->disabledColor);
    item.clipped = visit.clipped;
    item.clip = visit.clip;
    walk.draws->push_back({item, order});
}

// An explicit touch area decides alone: enabled, it takes touches even without a clickable;
// disabled, it makes the object untouchable with no fallback to the widget. Without one, the
// object needs an accepting clickable and a widget to supply the rectangle.
bool UISystem::TouchAreaOf(const GameObject& object, UIRect& area) {
    if (const auto* touchArea = object.GetComponent<UITouchArea>()) {
        if (!touchArea->enabled()) return false;
        area = touchArea->localRect();
        return true;
    }
    if (!ClickStateOf(object).accepting) return false;
    const auto* widget = object.GetComponent<UIWidget>();
    if (!widget) return false;
    area = widget->localRect();
    return true;
}

void UISystem::AddTouchable(Walk& walk, GameObject& object, const Visit& visit, const Order& order) const {
    // Checked before the area, so a refusing clickable also overrides an explicit touch area.
    if (ClickStateOf(object).refusing) return;
    UIRect area;
    if (!TouchAreaOf(object, area)) return;
    walk.touchables->push_back({&object, visit.root, visit.toRoot, area, visit.clipped, visit.clip, order});
}

std::vector<UIDrawItem> UISystem::BuildDrawList() const {
    std::vector<OrderedDraw> ordered;
    Walk walk;
    walk.draws = &ordered;
    WalkAll(walk);
    // Ascending order puts the backmost item first, as painting over requires.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    std::vector<UIDrawItem> items;
    items.reserve(ordered.size());
    for (const auto& entry : ordered) items.push_back(entry.item);
    return items;
}

bool UISystem::Hits(const Touchable& candidate, const Vector2& screenPoint) {
    // The clip is in window pixels, so it is tested before the point is converted; content
    // scrolled out of view cannot be hit.
    if (candidate.clipped && !candidate.clip.Contains(screenPoint)) return false;
    // Undoes the drawing path in reverse, from window to root to object, so the area can be tested
    // upright even for a rotated object.
    const Vector2 inRoot = candidate.root->FromScreen(screenPoint);
    // A zero scale has no inverse: the NaNs it gives fail every comparison, so nothing is hit.
    const Vector2 local = TransformPoint2(glm::inverse(candidate.toRoot), inRoot.x, inRoot.y);
    return candidate.area.Contains(local);
}

GameObject* UISystem::HitTest(const Vector2& screenPoint) const {
    std::vector<Touchable> touchables;
    Walk walk;
    walk.touchables = &touchables;
    WalkAll(walk);
    const Touchable* best = nullptr;
    for (const Touchable& candidate : touchables)
        if (Hits(candidate, screenPoint) && (!best || best->order < candidate.order)) best = &candidate;
    return best ? best->object : nullptr;
}

UIScrollView* UISystem::ScrollViewAt(const Vector2& screenPoint) const {
    std::vector<ScrollCandidate> views;
    Walk walk;
    walk.scrollViews = &views;
    WalkAll(walk);
    const ScrollCandidate* best = nullptr;
    // `visible` is already cut by outer viewports, so a hidden part of a nested view is not found.
    // At equal depth the inner view wins by its later sequence.
    for (const ScrollCandidate& candidate : views)
        if (candidate.visible.Contains(screenPoint) && (!best || best->order < candidate.order)) best = &candidate;
    return best ? best->view : nullptr;
}

// Says where to tap, not whether the tap would arrive: covering objects, clipping and refusing
// clickables are left to the HitTest that ClickObject runs next.
bool UISystem::TouchPointOf(const GameObject& object, Vector2& out) const {
    if (!object.activeInHierarchy()) return false;
    const UIRoot* root = object.GetComponentInParent<UIRoot>();
    if (!root) return false;
    UIRect area;
    if (const auto* touchArea = object.GetComponent<UITouchArea>())
        area = touchArea->localRect();
    else if (const auto* widget = object.GetComponent<UIWidget>())
        area = widget->localRect();
    else
        return false;
    const Vector2 middle = area.center();
    out = root->ToScreen(TransformPoint2(MatrixToAncestor(object.transform(), &root->transform()), middle.x, middle.y));
    return true;
}

UIInput* UISystem::focusedInput() const {
    UIInput* input = focused_.get();
    // An inactive input reads as no focus, although the stored reference may still point to it.
    return input && input->isActiveAndEnabled() ? input : nullptr;
}

void UISystem::ReleaseFocus(const UIInput& input) {
    // Compares the stored reference, not focusedInput(), which reports null for an input that is
    // already inactive while being disabled.
    if (focused_.get() == &input) SetFocus(nullptr);
}

void UISystem::SetFocus(UIInput* input) {
    UIInput* previous = focused_.get();
    if (previous == input) return;
    // Must precede the refreshes: RefreshLabel asks who is focused, so an empty previous field
    // returns to its default text and the new one drops it.
    focused_ = input;
    if (previous) previous->RefreshLabel();
    if (input) input->RefreshLabel();
}

}  // namespace forecourt
