#pragma once
// The cash desk's till: it rings where the desk stands each time an order is settled, the
// player's at the desk or an attendant's at the pump.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AudioSource;

class Till : public Component {
public:
    static Till* Current;

    Ref<AudioSource> source;
    AudioClipPtr ringSound;

    void Awake() override;
    void OnDestroy() override;

    // Rings the till of the scene, if it has one.
    static void RingForSettledOrder();
};

}  // namespace forecourt
