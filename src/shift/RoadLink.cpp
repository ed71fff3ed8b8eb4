/*
 * Holds the single shared link; a later Plug replaces an earlier one.
 */
#include "shift/RoadLink.h"

namespace forecourt {

RoadLink* RoadLink::current_ = nullptr;

RoadLink* RoadLink::Current() { return current_; }

void RoadLink::Plug(RoadLink& link) { current_ = &link; }

}  // namespace forecourt
