/*
 * Builds a row of level stars on first use, then shows and lights part of it. The caller keeps the
 * flag and the list, so each owner has its own row.
 */
#include "network/WorkplaceStarRow.h"

#include "network/ListOfStaff.h"

namespace forecourt {

void WorkplaceStarRow::Prepare(bool& isInitialized, const Ref<GameObject>& parentStars, const Template& prefabStar,
                               GridElements& listOfStars) {
    // Without a parent or a staff table the flag stays false, and the next call tries again.
    if (!isInitialized && parentStars && ListOfStaff::Instance) {
        listOfStars = CustomTools::SetGrid(*parentStars, prefabStar, ListOfStaff::Instance->WorkplaceMaxLevel(),
                                           TypeOfResizeWidget::BaseOnHeight, 5);
        isInitialized = true;
    }
    CustomTools::ToggleGridElements(listOfStars, 0);
}

void WorkplaceStarRow::Show(const GridElements& listOfStars, int shown, int lit) {
    CustomTools::ToggleGridElements(listOfStars, shown);
    CustomTools::SetStarsSprite(listOfStars, lit);
}

}  // namespace forecourt
