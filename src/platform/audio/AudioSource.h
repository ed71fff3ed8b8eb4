#pragma once
// Plays clips from an object. Play starts the source's clip (again from the start if it was
// playing); PlayOneShot lays another clip over it without stopping it. Disabling the source or
// hiding its object stops it. `spatialBlend` 0 is heard the same everywhere, 1 fades with
// distance from the listener between `minDistance` and `maxDistance` and pans to its side.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace forecourt {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1.0f;  // 0..1
    bool isAmbience = false;  // follows the ambience volume, not the effects volume
    float pitch = 1.0f;
    float spatialBlend = 0.0f;  // 0: 2D .. 1: 3D
    float minDistance = 1.0f;
    float maxDistance = 50.0f;

    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void Stop();
    // The source's own clip is playing (one-shots do not count, as they are fire and forget).
    bool isPlaying() const;
    // Seconds into the playing clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    void PushSettings(AudioSystem& audio);
    void StopAll();
    AudioSystem* FindAudio() const;

    VoiceId voice_ = 0;  // 0: none
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
    // What the last push told the silent backend, which only keeps each voice's time from its
    // pitch: while the pitch, the loop flag and the voices stay and no voice anywhere has ended,
    // telling it again would change nothing. A one-shot started or a voice ended meanwhile brings
    // the next push, which also lets the ended go.
    bool pushedSilently_ = false;
    float pushedPitch_ = 0.0f;
    bool pushedLoop_ = false;
    VoiceId pushedVoice_ = 0;
    size_t pushedShots_ = 0;
    std::uint64_t pushedEndedVoices_ = 0;
};

}  // namespace forecourt
