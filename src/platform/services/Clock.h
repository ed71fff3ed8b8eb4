#pragma once
// The one source of the present moment. The game reads it through DateTime::Now(); tests replace
// it with a fixed or stepped clock so that anything measured in wall-clock time is repeatable.
#include <functional>

#include "platform/services/DateTime.h"

namespace forecourt {

class Clock {
public:
    // The present moment, local unless a test's clock says otherwise.
    static DateTime Now();
    static void SetForTests(std::function<DateTime()> now);
    // Back to the system clock.
    static void Reset();
};

}  // namespace forecourt
