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
    static constexpr const char* kPartName = "till (Till)";

    Ref<AudioSource> source;
    AudioClipPtr ringSound;

    void Awake() override;

    // Rings the till of `asker`'s shift; a shift without a till settles its orders in silence.
    static void RingForSettledOrder(const Component& asker);
};

}  // namespace forecourt
