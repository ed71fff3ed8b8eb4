#pragma once
// Marks a road zone on the way out where cars take up road speed again (the car does the work).
#include "platform/core/Component.h"

namespace forecourt {

class TriggerSpeedUp : public Component {};

}  // namespace forecourt
