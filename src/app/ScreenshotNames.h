#pragma once
// Where F12 puts a picture: "<folder>/screen_<YYYYMMDD-HHMMSS>.png", with "_2", "_3"... when
// several are taken in the same second, so no picture overwrites another.
#include <filesystem>

namespace forecourt {

std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace forecourt
