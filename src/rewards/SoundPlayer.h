#pragma once
// The scene's sound service: every clip of the "Sounds" folder by name, one-shots on short-lived
// objects of their own, the main loop (optionally after a delay) and named loops. Only clips whose
// names are in the folder's table play.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class SoundPlayer : public Component {
public:
    static constexpr const char* kSoundsFolder = "Sounds";
    static SoundPlayer* Instance;

    Ref<AudioSource> loopSoundSource;
    std::vector<Ref<AudioSource>> sources;
    std::map<std::string, AudioClipPtr> sounds;
    AudioClipPtr delayedLoopClip;
    float delayedLoopPlay = 0.0f;
    bool canStop = false;
    std::map<std::string, Ref<GameObject>> loopObjectsList;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Fills the table; Awake hands it the "Sounds" folder.
    void LoadClips(const std::vector<AudioClipPtr>& clips);

    void PlaySound(const AudioClipPtr& clip);
    void PlayLoopSound(const AudioClipPtr& clip, float delay = 0.0f, const std::string& postfix = "");
    void StopLoopSound(const std::string& postfix = "");
    void StopDelayedSound();
    void MuteSounds(bool flag);
    void SetLoopPitch(float value);
    void SetLoopVolume(float value);

    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

private:
    struct OneShot {
        Ref<GameObject> object;
        float secondsLeft;
    };

    bool IsKnown(const AudioClipPtr& clip) const;
    void CancelDelayed();
    void CountDownOneShots();

    std::vector<OneShot> oneShots_;
};

}  // namespace forecourt
