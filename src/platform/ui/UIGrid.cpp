/*
 * Turns the number of placed children into a block of columns and rows, then writes each one's
 * local x and y. Update is the deferred path: it consumes the flag set by OnEnable, while
 * Reposition needs no flag and leaves the component enabled.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"

namespace forecourt {

void UIGrid::Update() {
    if (!repositionPending_) return;
    repositionPending_ = false;
    Reposition();
    SetEnabled(false);
}

void UIGrid::Reposition() {
    std::vector<Transform*> placed;
    for (Transform* child : transform().children()) {
        const GameObject& object = child->gameObject();
        if (hideInactive && (!object.activeSelf() || object.destroyRequested())) continue;
        placed.push_back(child);
    }
    if (placed.empty()) return;
    const int count = static_cast<int>(placed.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    // Rounds up so a partly filled last line counts: 7 children at 3 per line give 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const bool horizontal = arrangement == UIGridArrangement::Horizontal;
    const int columns = horizontal ? perLine : lines;
    const int rows = horizontal ? lines : perLine;
    // With pivot 0.5 and three 200-wide columns the block starts at -300, so the first cell's
    // middle is at -200.
    const float left = -pivot.x * cellWidth * static_cast<float>(columns);
    const float top = (1.0f - pivot.y) * cellHeight * static_cast<float>(rows);
    for (int i = 0; i < count; ++i) {
        const int column = horizontal ? i % perLine : i / perLine;
        const int row = horizontal ? i / perLine : i % perLine;
        Vector3 position = placed[static_cast<size_t>(i)]->localPosition();
        position.x = left + (static_cast<float>(column) + 0.5f) * cellWidth;
        position.y = top - (static_cast<float>(row) + 0.5f) * cellHeight;
        placed[static_cast<size_t>(i)]->SetLocalPosition(position);
    }
}

}  // namespace forecourt
