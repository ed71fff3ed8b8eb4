#pragma once
// One group of lock-item rows in the wallet's `lockItems`; the group number sets the items' indices.
#include <vector>

#include "rewards/ListItem.h"

namespace forecourt {

class ListOfList {
public:
    std::vector<ListItem> listItems;
};

}  // namespace forecourt
