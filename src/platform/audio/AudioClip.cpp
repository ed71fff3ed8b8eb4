/*
 * Stores a clip's details, turning a length that is negative, infinite or not a number into 0.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace forecourt {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::filesystem::path file)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      file_(std::move(file)) {}

}  // namespace forecourt
