#pragma once
// Clips from the data folder. A clip file is a RIFF/WAVE file (PCM or float samples); its
// header gives the length. Files that are not readable WAVE files are left out with a warning
// naming the file and what is wrong, so one bad sound never stops the others from loading; a
// data chunk that declares more than the file holds is measured by what is there, also warned.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace forecourt {

class AudioClipLoader {
public:
    // Every clip of a resource folder, in file-name order.
    static std::vector<AudioClipPtr> LoadFolder(std::string_view folder);
    // One clip by name (file name without extension) from a resource folder; null when missing.
    static AudioClipPtr Load(std::string_view folder, std::string_view name);
    // A clip from a file; null, with `error` saying why, when it cannot be read.
    static AudioClipPtr LoadFile(const std::filesystem::path& file, std::string* error);
};

}  // namespace forecourt
