#include "shift/Till.h"

#include "platform/audio/AudioSource.h"

namespace forecourt {

Till* Till::Current = nullptr;

void Till::Awake() { Current = this; }

void Till::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void Till::RingForSettledOrder() {
    Till* till = Current;
    AudioSource* speaker = till ? till->source.get() : nullptr;
    if (speaker && till->ringSound && speaker->isActiveAndEnabled()) speaker->PlayOneShot(till->ringSound);
}

}  // namespace forecourt
