#pragma once
// A silent backend that plays in time: a voice advances by the real time passed times its pitch
// and ends at the clip's end unless it loops. A pitch of 0 holds it where it is.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace forecourt {

class NullAudioBackend final : public AudioBackend {
public:
    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float realSeconds) override;

    size_t voiceCount() const { return voices_.size(); }
    // How many voices have reached their end so far: while it stays, every voice still plays.
    std::uint64_t endedVoices() const { return ended_; }

private:
    struct Voice {
        float length;
        VoiceSettings settings;
        float position = 0.0f;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    std::uint64_t ended_ = 0;
};

}  // namespace forecourt
