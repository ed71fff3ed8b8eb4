#pragma once
// The level-star row shared by a workplace icon and a workplace item of the upgrade window: made
// once with as many stars as the staff table has levels, all hidden before each filling.
#include "network/CustomTools.h"
#include "platform/core/GameObject.h"

namespace forecourt {

struct WorkplaceStarRow {
    static void Prepare(bool& isInitialized, const Ref<GameObject>& parentStars, const Template& prefabStar,
                        GridElements& listOfStars);
    // Shows the first `shown` stars and lights the first `lit` of them.
    static void Show(const GridElements& listOfStars, int shown, int lit);
};

}  // namespace forecourt
