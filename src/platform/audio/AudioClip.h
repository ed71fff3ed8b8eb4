#pragma once
// A sound: its name (the file name without extension for loaded clips), its length in seconds and,
// for loaded clips, the file a real backend plays. Clips are shared by every source that plays them.
#include <filesystem>
#include <memory>
#include <string>

namespace forecourt {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, std::filesystem::path file = {});

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, std::filesystem::path file = {}) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds, std::move(file));
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::string name_;
    float length_;
    std::filesystem::path file_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace forecourt
