#pragma once
// The samples of one of our own clip files (16-bit mono PCM, as scripts/make-sounds writes them),
// scaled to -1..1, for tests that measure what a clip or a mix sounds like. Walks the file's
// chunks to the "data" one; empty when the file is missing or has none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace forecourt::testing {

inline std::vector<float> WaveSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            for (std::size_t i = at + 8; i + 2 <= std::min<std::size_t>(bytes.size(), at + 8 + size); i += 2) {
                std::int16_t value = 0;
                std::memcpy(&value, bytes.data() + i, 2);
                samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

}  // namespace forecourt::testing
