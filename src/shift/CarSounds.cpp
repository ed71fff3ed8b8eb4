/*
 * Turns the car's speed and its pump's state into sound. Update compares the state with flags kept
 * from earlier frames, so a short sound plays on a change and not on each frame, then sets the
 * engine's pitch and volume from the speed.
 */
#include "shift/CarSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/movement/CarController.h"
#include "shift/CarFuelController.h"
#include "shift/HoseFuel.h"

namespace forecourt {

void CarSounds::Start() {
    controller_ = gameObject().GetComponent<CarController>();
    station_ = gameObject().GetComponentInChildren<CarFuelController>();
    SetEngine(true);
    Update();
}

// The pump that has this car as its own car, while it does.
HoseFuel* CarSounds::ServingPump() const {
    CarFuelController* station = station_.get();
    if (!station) return nullptr;
    HoseFuel* pump = station->inStopZoneOf();
    // Standing in the zone is not enough: a car there out of turn is not yet the pump's `CFC` and
    // gets null.
    return pump && pump->CFC.get() == station ? pump : nullptr;
}

void CarSounds::Update() {
    const float speed = controller_ ? std::abs(controller_->speedMetresPerSecond()) : 0.0f;
    if (HoseFuel* pump = ServingPump()) {
        if (!served_) {
            served_ = true;
            PlayOnce(doorSound);
        }
        const bool hoseIn = pump->state == StateHoseFuel::WaitStartPourGas || pump->state == StateHoseFuel::Filling ||
                            pump->state == StateHoseFuel::WaitHoseOut;
        // Either change plays the cap: in when the hose goes in, out when it leaves.
        if (hoseIn != hoseIn_) PlayOnce(capSound);
        hoseIn_ = hoseIn;
    } else if (hoseIn_) {
        hoseIn_ = false;  // released with the hose out: the cap shut as it went
        PlayOnce(capSound);
    }
    SetEngine(!hoseIn_);
    // `pulledAway_` latches, so slowing down and speeding up again brings no second squeal.
    if (station_ && station_->isFullFuel && !pulledAway_ && speed > pullAwaySpeed) {
        pulledAway_ = true;
        PlayOnce(tyresSound);
    }
    if (AudioSource* engine = engineSource.get()) {
        // At 13 m/s with the default 26 this is 0.5, giving pitch 1.6 and volume 0.45. A zero
        // `fullRevsSpeed` keeps the engine at idle.
        const float revs = fullRevsSpeed > 0.0f ? std::clamp(speed / fullRevsSpeed, 0.0f, 1.0f) : 0.0f;
        engine->pitch = idlePitch + (topPitch - idlePitch) * revs;
        engine->volume = idleVolume + (topVolume - idleVolume) * revs;
    }
}

// A loop plays until stopped, so the engine is started and stopped only when it is switched.
void CarSounds::SetEngine(bool on) {
    if (on == engineOn_) return;
    AudioSource* engine = engineSource.get();
    // `engineOn_` stays as it was here, so Update's next call tries the switch again.
    if (!engine || !engine->isActiveAndEnabled()) return;
    if (on) {
        engine->loop = true;
        engine->Play();
    } else {
        engine->Stop();
    }
    engineOn_ = on;
}

void CarSounds::PlayOnce(const AudioClipPtr& clip) {
    AudioSource* source = effectsSource.get();
    if (clip && source && source->isActiveAndEnabled()) source->PlayOneShot(clip);
}

}  // namespace forecourt
