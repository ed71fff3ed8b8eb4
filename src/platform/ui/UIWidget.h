#pragma once
// A rectangle of the UI on a scene object: its size in UI units (virtual pixels of its root's
// reference resolution), the point of the rectangle that sits on the object's position (pivot), a
// colour whose alpha is inherited down the tree, a depth that orders drawing and touches, an aspect
// mode and anchors.
//
// Anchors tie edges to the rectangle of the nearest ancestor widget or root: `relative` 0 is that
// rectangle's left (or bottom) edge, 1 its right (or top) edge, `absolute` adds UI units. Both
// edges of an axis anchored set the size on that axis; one edge anchored moves the widget and keeps
// its size. The object's own rotation and scale play no part in anchoring, so a scale tween on an
// anchored panel still shows; its position, though, is the anchors' to set every frame, so a
// position tween belongs on an unanchored child.
//
// Layout runs only for anchored widgets whose inputs changed since they were last laid out: their
// anchors, pivot, size, aspect, local position and the rectangle of their anchor target in the
// parent's space (which takes in a resized target, a moved in-between object, a new parent and a
// resized window). The system checks those inputs once a frame; a frame in which none changed
// lays out nothing. Anchors and pivot are layout fields (UILayoutField.h) and the sizes have
// setters, so the system learns of their changes without looking at every widget.
//
// The aspect modes keep width / height equal to `aspectRatio`: BasedOnWidth derives the height
// from the width, BasedOnHeight the width from the height. Switching from Free to a kept mode
// takes the ratio of the present size.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/UILayoutField.h"
#include "platform/ui/UIRect.h"

namespace forecourt {

class UIRoot;
class UISystem;

enum class AspectRatioSource { Free = 0, BasedOnWidth = 1, BasedOnHeight = 2 };

// What the front end draws for a widget; a plain widget only gives its children a rectangle.
enum class UIWidgetKind { Container, Sprite, Label };

struct UIAnchor {
    bool enabled = false;
    float relative = 0.0f;
    float absolute = 0.0f;
    static UIAnchor At(float relative, float absolute = 0.0f) { return {true, relative, absolute}; }
    bool operator==(const UIAnchor&) const = default;
};

class UIWidget : public Component {
public:
    UIWidget();
    ~UIWidget() override;

    int depth = 0;
    Color color = Color::White();
    UILayoutField<Vector2> pivot{Vector2(0.5f, 0.5f)};
    UILayoutField<UIAnchor> leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    AspectRatioSource keepAspectRatio() const { return keepAspectRatio_; }
    void SetKeepAspectRatio(AspectRatioSource mode);
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float widthOverHeight);

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Own alpha times the alpha of every widget above, within 0..1.
    float finalAlpha() const;
    Color finalColor() const;

    bool anchored() const {
        return leftAnchor->enabled || rightAnchor->enabled || bottomAnchor->enabled || topAnchor->enabled;
    }
    // Recomputes size and position from the anchors, then the size from the aspect mode. The
    // system runs it before drawing for the widgets whose layout inputs changed; call it to get the
    // layout at once.
    void UpdateLayout();
    // UpdateLayout when an anchored widget's inputs differ from those of its last layout; true
    // when it ran.
    bool UpdateLayoutIfChanged();
    bool layoutInputsChanged() const;

    // The rectangle in the object's own space.
    UIRect localRect() const;
    UIRoot* root() const;
    // Corners in window pixels (y down): bottom-left, top-left, top-right, bottom-right of the
    // widget. All at (0, 0) when the widget is not under a root.
    std::array<Vector2, 4> screenCorners() const;
    UIRect screenRect() const;

    virtual UIWidgetKind kind() const { return UIWidgetKind::Container; }

private:
    friend class UISystem;
    struct LayoutInputs {
        UIAnchor left, right, bottom, top;
        Vector2 pivot;
        int width, height;
        AspectRatioSource aspectMode;
        float aspectRatio;
        Vector3 position;
        const Transform* parent;
        bool hasTarget;
        UIRect target;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs CurrentLayoutInputs() const;

    void ApplyAspect();
    void ApplyAnchors();
    // The rectangle anchors refer to, in the parent's space; false when there is none.
    bool AnchorTargetInParent(UIRect& out) const;

    int width_ = 100;
    int height_ = 100;
    AspectRatioSource keepAspectRatio_ = AspectRatioSource::Free;
    float aspectRatio_ = 1.0f;
    bool laidOut_ = false;
    LayoutInputs lastLayout_{};
    // Tells the system that checks this widget's layout that a size changed.
    void SizeChanged();

    // The system that checks this widget's layout, and the widget's place in its list.
    UISystem* layoutRegistry_ = nullptr;
    size_t layoutSlot_ = 0;
};

}  // namespace forecourt
