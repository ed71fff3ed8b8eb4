#pragma once
// A marker with no behaviour; nothing reads it.
#include "platform/core/Component.h"

namespace forecourt {

class BotVisibility : public Component {};

}  // namespace forecourt
