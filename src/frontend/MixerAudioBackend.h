#pragma once
// Sound through the SDL2_mixer device: SDL2_mixer opens the device and decodes each clip's WAVE
// file once (shared by every voice of it), and our MixBus does the mixing in the device's
// callback, so voices play at their pitch (an engine that revs) and the whole mix stays under
// the limiter's ceiling however many sounds meet. Voices keep time themselves on the game's
// thread, like the silent backend, so a voice whose sound cannot play (unreadable file, a clip
// without a file) still ends when its clip would. A pitch of 0 holds a voice silent where it is.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixBus.h"

namespace forecourt {

struct MixerLibrary;

class MixerAudioBackend final : public AudioBackend {
public:
    // Null, with the reason, when there is no sound device (or no SDL2_mixer to drive one).
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float realSeconds) override;

    // Voices the device is mixing now (ended one-shots drop out by themselves).
    std::size_t soundingVoices() const;

private:
    MixerAudioBackend(const MixerLibrary& mix, int rate, int channels);
    struct Voice {
        float length = 0.0f;
        float position = 0.0f;
        VoiceSettings settings;
    };
    MixBus::Samples SamplesFor(const AudioClip& clip);
    static void Fill(void* self, unsigned char* stream, int bytes);

    const MixerLibrary& mix_;
    int channels_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<std::string, MixBus::Samples> samples_;  // null: known to be unplayable
    // Shared with the device's thread, which holds the lock only while it mixes one buffer.
    mutable std::mutex busLock_;
    MixBus bus_;
    std::vector<float> stereo_;
};

}  // namespace forecourt
