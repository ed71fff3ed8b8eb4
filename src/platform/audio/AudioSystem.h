#pragma once
// The engine's audio: the backend, the playing sources and the listener. Each frame (after
// LateUpdate) the backend's clock moves on by the real time that passed and every playing source
// sends it its current volume, pitch, mute and, for 3D sources, distance and side to the
// listener. Sound runs on real time: pausing the game does not hold it.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

namespace forecourt {

class AudioListener;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    static AudioSystem& Current();

    // Replaces the backend; voices of the old one are not carried over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void LateFrame(float unscaledDt) override;

    VoiceId NextVoiceId() { return nextVoice_++; }
    VoiceSettings SettingsFor(const AudioSource& source) const;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    VoiceId nextVoice_ = 1;
};

}  // namespace forecourt
