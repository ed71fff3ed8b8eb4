#pragma once
// The parts of the current engine's shift, as tests ask for them: FindShiftPart when a test checks
// whether there is one, ShiftPart when it cannot go on without it (a missing part fails the test
// with the part's name instead of crashing it).
#include <stdexcept>
#include <string>

#include "shift/ShiftContext.h"

namespace forecourt {

template <class T>
T* FindShiftPart() {
    return ShiftContext::Current().Find<T>();
}

template <class T>
T& ShiftPart() {
    if (T* part = FindShiftPart<T>()) return *part;
    throw std::logic_error(std::string("the shift has no ") + T::kPartName);
}

}  // namespace forecourt
