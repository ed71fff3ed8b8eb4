#pragma once
// The UI of one engine: the window size, the roots, the keyboard focus, and the walks over the
// trees that lay out, draw and hit-test them.
//
// Order: roots by depth, then by creation; within them widgets by depth, then by their place in a
// depth-first walk of the tree (children over their parent, later siblings over earlier ones). The
// same order decides drawing and touches, so what is drawn on top is what a tap reaches.
// Inactive objects, disabled widgets and everything outside the scroll views that clip it take no
// part. The walks run on demand: a frame without drawing or input costs only the layout pass.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIDrawItem.h"

namespace forecourt {

class GameObject;
class UIInput;
class UIRoot;
class UIScrollView;

class UISystem : public EngineSystem {
public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;

    static UISystem& Of(Engine& engine) { return engine.System<UISystem>(); }
    static UISystem& Current() { return Of(Engine::Current()); }

    // The window's drawable size in pixels; the reference size until the front end says otherwise.
    Vector2 screenSize() const { return screenSize_; }
    // The player's UI scale on top of fitting the reference picture to the window (1 = as made).
    void SetUiScale(float scale);
    float uiScale() const { return uiScale_; }
    // Sizes of zero or less (a minimised window) are ignored: the layout keeps the last real size.
    void SetScreenSize(int width, int height);

    void Register(UIRoot& root);
    void Unregister(UIRoot& root);
    // Active roots in drawing order.
    std::vector<UIRoot*> roots() const;

    void LateFrame(float /*unscaledDt*/) override { UpdateLayouts(); }
    // Lays out, parents before children, the active widgets whose layout inputs changed (see
    // UIWidget.h). A frame where nothing changed costs a look at the world stamp of each active
    // anchored widget; only when a layout field, a widget size, the window, the roots or the
    // engine's tree changed are their inputs compared.
    void UpdateLayouts();
    // How many widgets the last UpdateLayouts laid out (for tests and benchmarks).
    int lastLayoutCount() const { return lastLayoutCount_; }

    // Every widget of this engine, kept by the widgets themselves.
    void AddWidget(UIWidget& widget);
    void RemoveWidget(UIWidget& widget);
    // A widget's size changed: the next layout check compares every widget's inputs.
    void MarkLayoutStale() { layoutStale_ = true; }

    std::vector<UIDrawItem> BuildDrawList() const;

    // The object a tap at this point goes to: the topmost touchable one, or null.
    GameObject* HitTest(const Vector2& screenPoint) const;
    // The topmost scroll view whose visible viewport holds the point, or null.
    UIScrollView* ScrollViewAt(const Vector2& screenPoint) const;
    // The window point at the centre of the object's touch area (or widget); false when the
    // object is inactive, not under a root, or has neither.
    bool TouchPointOf(const GameObject& object, Vector2& out) const;

    // The focused input while it is active and enabled; null otherwise.
    UIInput* focusedInput() const;
    void SetFocus(UIInput* input);
    // Drops the focus if this input has it, whether or not it is active now.
    void ReleaseFocus(const UIInput& input);

    // Where the mouse pointer last moved over the window (none before it has), for hover hints.
    void SetPointer(const Vector2& screenPoint) { pointer_ = screenPoint; }
    const std::optional<Vector2>& pointer() const { return pointer_; }
    // The topmost touchable object under the pointer, or null.
    GameObject* Hovered() const { return pointer_ ? HitTest(*pointer_) : nullptr; }

private:
    std::optional<Vector2> pointer_;
    struct Order {
        int rootDepth;
        int depth;
        int sequence;
        bool operator<(const Order& other) const;
    };
    struct Touchable {
        GameObject* object;
        const UIRoot* root;
        Matrix4 toRoot;
        UIRect area;
        bool clipped;
        UIRect clip;
        Order order;
    };
    struct OrderedDraw {
        UIDrawItem item;
        Order order;
    };
    struct ScrollCandidate {
        UIScrollView* view;
        Order order;
        UIRect visible;  // screen pixels
    };
    struct Walk {
        std::vector<OrderedDraw>* draws = nullptr;
        std::vector<Touchable>* touchables = nullptr;
        std::vector<ScrollCandidate>* scrollViews = nullptr;
        int sequence = 0;
    };
    struct Visit {
        const UIRoot* root;
        Matrix4 toRoot;
        float alphaAbove;
        bool clipped;
        UIRect clip;
    };

    void WalkAll(Walk& walk) const;
    void WalkObject(Walk& walk, GameObject& object, Visit visit) const;
    void AddDraw(Walk& walk, const UIWidget& widget, const Visit& visit, float alpha, const Order& order) const;
    void AddTouchable(Walk& walk, GameObject& object, const Visit& visit, const Order& order) const;
    static bool TouchAreaOf(const GameObject& object, UIRect& area);
    static bool Hits(const Touchable& candidate, const Vector2& screenPoint);

    // An active, enabled, anchored widget and the world stamp of its object when its inputs were
    // last found unchanged. While nothing else changed, only a new stamp can mean new inputs.
    struct WatchedWidget {
        UIWidget* widget;
        const Transform* transform;
        std::uint64_t checkedStamp;
    };

    bool AnyLayoutInputChanged();
    bool SomethingBesidesPlacementsChanged() const;
    void WatchLiveAnchoredWidgets();
    void NoteLayoutsChecked();

    Engine& engine_;
    Vector2 screenSize_;
    float uiScale_ = 1.0f;
    std::vector<Ref<UIRoot>> roots_;
    std::vector<UIWidget*> widgets_;
    std::vector<WatchedWidget> watched_;
    bool layoutStale_ = true;
    std::uint64_t seenFieldEdits_ = 0;
    std::uint64_t seenStructureVersion_ = 0;
    int lastLayoutCount_ = 0;
    Ref<UIInput> focused_;
};

}  // namespace forecourt
