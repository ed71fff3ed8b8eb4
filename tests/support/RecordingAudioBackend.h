#pragma once
// An audio backend for tests: plays nothing and remembers which clips were started, in order.
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace forecourt::testing {

class RecordingAudioBackend final : public AudioBackend {
public:
    explicit RecordingAudioBackend(std::vector<std::string>& started) : started_(started) {}
    void Start(VoiceId, const AudioClip& clip, const VoiceSettings&) override { started_.push_back(clip.name()); }
    void Update(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    float Position(VoiceId) const override { return 0.0f; }

private:
    std::vector<std::string>& started_;
};

}  // namespace forecourt::testing
