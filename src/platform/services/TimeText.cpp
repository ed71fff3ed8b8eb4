#include "platform/services/TimeText.h"

#include <cstdio>
#include <cstdlib>

namespace forecourt {

std::string TwoDigits(int value) {
    // Widened first: the magnitude of INT_MIN does not fit an int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    char text[16];
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", magnitude);
    return text;
}

std::string MinutesSeconds(int totalSeconds) {
    return TwoDigits(totalSeconds / 60) + ":" + TwoDigits(totalSeconds % 60);
}

}  // namespace forecourt
