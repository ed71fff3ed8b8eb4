/*
 * Builds a timestamped PNG path in local time and counts up until the name is free; it only picks
 * the name and creates nothing.
 */
#include "app/ScreenshotNames.h"

#include <ctime>
#include <string>
#include <system_error>

namespace forecourt {

std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = std::string("screen_") + stamp;
    std::filesystem::path candidate = folder / (base + ".png");
    std::error_code error;
    // With an error code, exists returns false on failure instead of throwing, so an unreadable
    // folder ends the loop.
    for (int counter = 2; std::filesystem::exists(candidate, error); ++counter)
        candidate = folder / (base + "_" + std::to_string(counter) + ".png");
    return candidate;
}

}  // namespace forecourt
