/*
 * Builds rows of square elements inside a panel object and afterwards changes how many of them are
 * visible, lit or carry a given sprite. SetGrid sizes the row, fills it and returns the list of
 * handles that the other functions work on. The level passed to those functions is a count, so the
 * elements with an index below it are the ones affected. Empty handles in the list are skipped.
 */
#include "network/CustomTools.h"

#include "network/MapWorkplaceStar.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace forecourt {
namespace {

// The count must be at least 1 because the width branch divides by it; SetGrid returns before this
// call otherwise. By height, a row 40 high with 5 elements becomes 200 wide with cells of 40 by
// 40.
void Resize(UIWidget& widget, UIGrid& grid, int count, TypeOfResizeWidget type) {
    if (type == TypeOfResizeWidget::BaseOnWidth) {
        widget.SetSize(widget.width(), widget.width() / count);
        grid.cellWidth = grid.cellHeight = static_cast<float>(widget.height());
    } else if (type == TypeOfResizeWidget::BaseOnHeight) {
        widget.SetSize(widget.height() * count, widget.height());
        grid.cellWidth = grid.cellHeight = static_cast<float>(widget.height());
    }
}

UISprite* SpriteOf(const Ref<GameObject>& element) { return element ? element->GetComponent<UISprite>() : nullptr; }

}  // namespace

GridElements CustomTools::SetGrid(GameObject& gridObject, const Template& gridElementPrefab, int numberOfElements,
                                  TypeOfResizeWidget resizeWidgetType, int offset) {
    GridElements elements;
    if (numberOfElements < 1) return elements;
    auto* widget = gridObject.GetComponent<UIWidget>();
    auto* grid = gridObject.GetComponent<UIGrid>();
    if (widget == nullptr || grid == nullptr || !gridElementPrefab) {
        Log::Error("CustomTools: row '" + gridObject.name + "' needs a widget, a grid and an element template");
        return elements;
    }
    Resize(*widget, *grid, numberOfElements, resizeWidgetType);
    for (int i = 1; i <= numberOfElements; ++i) {
        GameObject& element = Instantiate(gridElementPrefab, &gridObject.transform());
        element.name = gridElementPrefab.name + "_" + std::to_string(i);
        if (auto* elementWidget = element.GetComponent<UIWidget>()) {
            elementWidget->SetKeepAspectRatio(AspectRatioSource::BasedOnWidth);
            // The cell size is known only after Resize. With cells of 40 and an offset of 4 the
            // element becomes 36 wide, and the aspect ratio set just before lets its height
            // follow.
            elementWidget->SetWidth(static_cast<int>(grid->cellWidth) - offset);
        }
        elements.emplace_back(element);
    }
    // Enabled after the loop so that the layout covers the elements just added.
    grid->SetEnabled(true);
    return elements;
}

void CustomTools::DesroyGridElements(GridElements& gridElements) {
    for (const Ref<GameObject>& element : gridElements)
        if (element) Destroy(*element);
    // Leaves the caller no handles to destroyed objects, and makes a second call do nothing.
    gridElements.clear();
}

// Elements from `lvl` on keep the sprite they have, so lowering a level needs another call with
// the old picture. A `lvl` beyond the row is capped at its size, and zero or less changes nothing.
void CustomTools::ChangeGridElementSprite(const GridElements& gridElements, const std::string& newSprite, int lvl) {
    for (int i = 0; i < lvl && i < static_cast<int>(gridElements.size()); ++i)
        if (UISprite* sprite = SpriteOf(gridElements[static_cast<std::size_t>(i)])) sprite->spriteName = newSprite;
}

void CustomTools::ToggleGridElements(const GridElements& gridElements, int level) {
    // An empty row has no parent grid to lay out again.
    if (gridElements.empty()) return;
    for (std::size_t i = 0; i < gridElements.size(); ++i)
        if (gridElements[i]) gridElements[i]->SetActive(static_cast<int>(i) < level);
    // The list doesn't hold the grid, so it is reached through the first element's parent.
    // Visibility is already set by this point, whether or not the layout follows.
    const Ref<GameObject>& first = gridElements.front();
    if (!first || first->transform().parent() == nullptr) return;
    if (auto* grid = first->transform().parent()->gameObject().GetComponent<UIGrid>()) grid->SetEnabled(true);
}

// Gives each star a state, on or off, so one call serves for a rise as well as a drop in level.
void CustomTools::SetStarsSprite(const GridElements& gridElements, int level) {
    for (std::size_t i = 0; i < gridElements.size(); ++i) {
        if (!gridElements[i]) continue;
        if (auto* star = gridElements[i]->GetComponent<MapWorkplaceStar>())
            star->ToggleWorkplaceStar(static_cast<int>(i) < level);
    }
}

// Takes a zero-based position, not a count: index 0 is the element named "_1". A position outside
// the row is ignored.
void CustomTools::SetGridElementSprite(const GridElements& gridElements, const std::string& sprite, int index) {
    if (index < 0 || index >= static_cast<int>(gridElements.size())) return;
    if (UISprite* target = SpriteOf(gridElements[static_cast<std::size_t>(index)])) target->spriteName = sprite;
}

}  // namespace forecourt
