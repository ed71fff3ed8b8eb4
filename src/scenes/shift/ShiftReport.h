#pragma once
// The figures of the shift being played, one line each, as a simulated run prints them at its end:
// cars spawned (by the main route, the one that feeds the pumps), cars served, score and wallet. Empty when no shift is loaded.
#include <string>
#include <vector>

namespace forecourt {

std::vector<std::string> ShiftReportLines();

}  // namespace forecourt
