/*
 * Logs failed Need lookups, with reported_ remembering which were logged.
 */
#include "shift/ShiftContext.h"

#include "platform/services/Log.h"

namespace forecourt {

void ShiftContext::ReportMissing(std::string_view part, std::string_view caller) const {
    // emplace yields false for a pair already stored.
    if (!reported_.emplace(std::string(part), std::string(caller)).second) return;
    Log::Error(std::string(caller) + ": the shift has no " + std::string(part) + "; nothing done");
}

}  // namespace forecourt
