#pragma once
// One row of the wallet's lock-item groups: the item and what the wallet works out for it at start.
#include "platform/core/Ref.h"

namespace forecourt {

class LockItem;

class ListItem {
public:
    Ref<LockItem> lockItem;
    float multiplier = 0.0f;
    int price = 0;
    bool useMultiplier = true;
};

}  // namespace forecourt
