/*
 * Registers the till on waking, so the static ring call can find it through the asker's context.
 */
#include "shift/Till.h"

#include "platform/audio/AudioSource.h"
#include "shift/ShiftContext.h"

namespace forecourt {

void Till::Awake() { ShiftContext::Of(*this).Register(*this); }

void Till::RingForSettledOrder(const Component& asker) {
    const Till* till = ShiftContext::Of(asker).Find<Till>();
    AudioSource* speaker = till ? till->source.get() : nullptr;
    // A missing sound or an inactive speaker also means silence.
    if (speaker && till->ringSound && speaker->isActiveAndEnabled()) speaker->PlayOneShot(till->ringSound);
}

}  // namespace forecourt
