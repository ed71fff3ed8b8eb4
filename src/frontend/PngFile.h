#pragma once
// PNG pictures of what the window drew, compressed by SDL2_image and written safely.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace forecourt {

class PngFile {
public:
    // RGB rows from the top; empty (with `error`) when encoding fails.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgb, std::string& error);
    // Encodes and replaces `file` safely (folders made as needed); false with the reason.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
                      std::string& error);
};

}  // namespace forecourt
