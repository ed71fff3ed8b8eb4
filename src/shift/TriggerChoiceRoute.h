#pragma once
// Marks a road zone where an arriving car is given a pump (the car does the work).
#include "platform/core/Component.h"

namespace forecourt {

class TriggerChoiceRoute : public Component {};

}  // namespace forecourt
