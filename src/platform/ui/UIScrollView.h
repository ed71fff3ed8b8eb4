#pragma once
// A viewport onto content that is larger than it. The viewport is the widget on the same object;
// the content is a direct child (the first one unless `content` names another), moved by scrolling.
// Widgets below the scroll view show, and take touches, only inside the viewport.
//
// Dragging moves the content at once and, with `restrictWithinBounds`, keeps it from leaving empty
// space in the viewport (content smaller than the viewport stays at its left or top edge).
// Centring glides the content until the target's middle is at the viewport's middle, on unscaled
// time, at `springStrength` (the share of the remaining way covered per second, exponentially).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

namespace forecourt {

class GameObject;

enum class UIScrollMovement { Horizontal, Vertical, Unrestricted };

class UIScrollView : public Component {
public:
    UIScrollMovement movement = UIScrollMovement::Vertical;
    bool restrictWithinBounds = true;
    float springStrength = 8.0f;
    Ref<GameObject> content;

    GameObject* contentObject() const;
    // In the scroll view's own space.
    UIRect viewRect() const;
    UIRect contentBounds() const;

    // Moves the content by `delta` UI units along the allowed axes.
    void Scroll(const Vector2& delta);
    void CenterOn(const Transform& target, bool instant = false);
    bool isSpringing() const { return springing_; }

    void Update() override;

private:
    Vector2 AllowedAxes() const;
    void MoveContentBy(const Vector2& delta);
    void Restrict();

    bool springing_ = false;
    Vector2 springTarget_{0.0f, 0.0f};
};

}  // namespace forecourt
