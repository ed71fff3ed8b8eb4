#pragma once
// What a car sounds like, on the car's root beside its controller: the engine, heard where the
// car is, rising in pitch and loudness with its speed from an idle at rest; off from hose in to
// hose out (the driver switches off to refuel) and running again after; the door as the car
// stops at its pump to be served, the filler cap at hose in and hose out, and the tyres as it
// pulls away served. Passing traffic has an engine and tyres too, but never stops at a pump.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AudioSource;
class CarController;
class CarFuelController;
class HoseFuel;

class CarSounds : public Component {
public:
    // The looping engine (its clip is the idle) and the source the short sounds play on.
    Ref<AudioSource> engineSource;
    Ref<AudioSource> effectsSource;
    AudioClipPtr doorSound, capSound, tyresSound;

    float idlePitch = 0.9f;
    float topPitch = 2.3f;
    float idleVolume = 0.3f;
    float topVolume = 0.6f;
    float fullRevsSpeed = 26.0f;  // m/s at which the engine reaches its top pitch and volume
    float pullAwaySpeed = 1.5f;   // m/s past which a served car's tyres are heard

    void Start() override;
    void Update() override;

    bool engineRunning() const { return engineOn_; }

private:
    HoseFuel* ServingPump() const;
    void SetEngine(bool on);
    void PlayOnce(const AudioClipPtr& clip);

    Ref<CarController> controller_;
    Ref<CarFuelController> station_;
    bool engineOn_ = false;
    bool served_ = false;    // has stopped at its pump
    bool hoseIn_ = false;
    bool pulledAway_ = false;
};

}  // namespace forecourt
