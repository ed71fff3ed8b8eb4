#pragma once
// The clock texts the game shows: the shift clock, the best time and the reward countdowns all
// write their fields the same way, at least two digits with the sign in front ("05", "-05",
// "100"), so a negative field never reads as a bare "-5".
#include <string>

namespace forecourt {

// One field of a clock text: "00".."99", wider when needed, "-" in front below zero.
std::string TwoDigits(int value);

// Whole seconds as "minutes:seconds" from integer division and remainder: 754 gives "12:34",
// 6000 gives "100:00", -65 gives "-01:-05".
std::string MinutesSeconds(int totalSeconds);

}  // namespace forecourt
