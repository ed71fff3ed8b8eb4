#pragma once
// Tags the world zones recognise. The player's tag is the shift's own.
#include "shift/ShiftTags.h"

namespace forecourt::world_tags {

inline constexpr const char* kPlayer = shift_tags::kPlayer;
// A zone that sends whatever carries a teleport back to its safe spot.
inline constexpr const char* kTriggerTP = "TriggerTP";

}  // namespace forecourt::world_tags
