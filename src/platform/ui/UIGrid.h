#pragma once
// Lays its children out in cells of cellWidth x cellHeight, in child order: along a row
// (Horizontal) or a column (Vertical), starting a new line after `maxPerLine` cells (0: one line).
// Each child's position becomes the middle of its cell; `pivot` says which point of the whole
// block of cells sits on the grid's own position (the middle by default). Inactive children and
// children already being destroyed take no cell when `hideInactive` is set.
//
// A grid lays out once each time it is enabled, in its next update, and then switches itself off,
// so enabling it again is how game code asks for a fresh layout after changing the children.
// Reposition lays out at once.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

enum class UIGridArrangement { Horizontal, Vertical };

class UIGrid : public Component {
public:
    UIGridArrangement arrangement = UIGridArrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    Vector2 pivot{0.5f, 0.5f};
    bool hideInactive = true;

    void Reposition();

    void OnEnable() override { repositionPending_ = true; }
    void Update() override;

private:
    bool repositionPending_ = false;
};

}  // namespace forecourt
