#pragma once
// The engine's audio: the backend, the playing sources and the listener. Each frame the backend's
// clock moves on by the real time that passed, before anything uses it in that frame, so a voice
// started or asked about mid-frame counts from the frame's moment as the engine's own clocks do;
// after LateUpdate every playing source sends it its current volume, pitch, mute and, for 3D
// sources, distance and side to the listener. Sound runs on real time: pausing the game does not
// hold it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

namespace forecourt {

class AudioListener;
class NullAudioBackend;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    static AudioSystem& Current();

    // Replaces the backend; voices of the old one are not carried over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() {
        Sync();
        return *backend_;
    }
    // The backend when it is the silent one, which only keeps time; null otherwise.
    const NullAudioBackend* silentBackend() const { return silent_; }

    void LateFrame(float unscaledDt) override;

    // The player's volumes (0..1): the master over everything, the effects and the ambience
    // over every source of their kind; playing voices follow from the end of the frame.
    void SetVolumes(float master, float effects, float ambience);
    float masterVolume() const { return masterVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    float ambienceVolume() const { return ambienceVolume_; }

    VoiceId NextVoiceId() { return nextVoice_++; }
    VoiceSettings SettingsFor(const AudioSource& source) const;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

private:
    void Sync();

    Engine& engine_;
    std::int64_t syncedFrame_;
    std::unique_ptr<AudioBackend> backend_;
    const NullAudioBackend* silent_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> pushing_;
    std::vector<AudioListener*> listeners_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    float ambienceVolume_ = 1.0f;
};

}  // namespace forecourt
