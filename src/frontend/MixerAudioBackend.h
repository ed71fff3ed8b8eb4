#pragma once
// Sound through SDL2_mixer. Each voice plays on a mixer channel with its gain and pan; a clip's
// WAVE file is decoded once and shared. Voices keep time themselves, like the silent backend, so
// a voice whose sound cannot play (no free channel, unreadable file, a clip without a file) still
// ends when its clip would.
// SDL2_mixer cannot change playback rate: a pitch of 0 pauses the voice, any other pitch plays
// at the recorded rate.
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace forecourt {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null, with the reason, when there is no sound device.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float realSeconds) override;

private:
    MixerAudioBackend() = default;
    struct Voice {
        int channel = -1;  // -1: silent, kept in time only
        float length = 0.0f;
        float position = 0.0f;
        VoiceSettings settings;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void Apply(const Voice& voice);
    bool OwnsChannel(VoiceId id, const Voice& voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_ = std::vector<VoiceId>(kChannels, 0);
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: known to be unplayable
};

}  // namespace forecourt
