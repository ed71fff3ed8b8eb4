// A car's sounds: the engine follows the car's speed from idle to its top revs, stops from hose in
// to hose out and runs again after; the door as the car stops to be served, the cap at hose in
// and out, the tyres as it pulls away served. On the real car templates of the shift scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Template.h"
#include "platform/movement/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "shift/CarSounds.h"
#include "ShiftFixture.h"
#include "traffic/CarDriver.h"
#include "support/ShiftParts.h"

namespace forecourt {
namespace {

using State = StateHoseFuel;

// Plays in time like the silent backend, and remembers the name of every clip started.
class NamingBackend final : public AudioBackend {
public:
    explicit NamingBackend(std::vector<std::string>& started) : started_(started) {}
    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        started_.push_back(clip.name());
        inner_.Start(voice, clip, settings);
    }
    void Update(VoiceId voice, const VoiceSettings& settings) override { inner_.Update(voice, settings); }
    void Stop(VoiceId voice) override { inner_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
    float Position(VoiceId voice) const override { return inner_.Position(voice); }
    void Advance(float seconds) override { inner_.Advance(seconds); }

private:
    std::vector<std::string>& started_;
    NullAudioBackend inner_;
};

class CarSoundsTest : public testing::ShiftFixture {
protected:
    std::vector<std::string>& Listen() {
        engine().System<AudioSystem>().SetBackend(std::make_unique<NamingBackend>(started_));
        return started_;
    }
    // A car of location 0 whose filler is on the right, standing far from every zone, started.
    CarFuelController& RoadCar() {
        for (const Template& car : ShiftPart<Traffic>().carsFL.at(0).cars) {
            GameObject& root = Instantiate(car, Vector3(0.0f, 0.0f, 300.0f), kIdentityRotation);
            CarFuelController& station = *root.GetComponentInChildren<CarFuelController>();
            if (station.directionCar == DirectionCar::Right) {
                Frames(1);
                return station;
            }
            DestroyImmediate(root);
        }
        throw std::runtime_error("no car template with its filler on the right");
    }
    void CapAt(CarFuelController& car, const Vector3& point) {
        GameObject& root = *car.root();
        root.transform().SetPosition(point - (car.transform().position() - root.transform().position()));
        Frames(2);
    }
    static int Count(const std::vector<std::string>& started, const char* name) {
        return static_cast<int>(std::count(started.begin(), started.end(), name));
    }

    std::vector<std::string> started_;
};

TEST_F(CarSoundsTest, TheEngineFollowsTheCarsSpeedFromIdleToTopRevsAndBack) {
    LoadShift();
    CarFuelController& station = RoadCar();
    GameObject& root = *station.root();
    root.GetComponent<CarDriver>()->canDrive = false;  // the test has the pedals
    CarController& car = *root.GetComponent<CarController>();
    car.topSpeed = 200.0f;
    CarSounds& sounds = *root.GetComponent<CarSounds>();
    AudioSource& engineSound = *sounds.engineSource;
    ASSERT_TRUE(engineSound.isPlaying());
    EXPECT_TRUE(engineSound.loop);
    EXPECT_EQ(engineSound.spatialBlend, 1.0f) << "heard from where the car is";
    EXPECT_FLOAT_EQ(engineSound.pitch, sounds.idlePitch);
    EXPECT_FLOAT_EQ(engineSound.volume, sounds.idleVolume);

    // Full throttle: every step faster, every step higher and louder, until the top revs hold.
    float lastPitch = engineSound.pitch;
    float lastVolume = engineSound.volume;
    bool reachedTop = false;
    for (int step = 0; step < 600 && !reachedTop; ++step) {
        car.Move(0.0f, 1.0f, 0.0f, 0.0f, static_cast<float>(kFrame));
        Frames(1);
        const float speed = car.speedMetresPerSecond();
        if (speed < sounds.fullRevsSpeed) {
            ASSERT_GT(engineSound.pitch, lastPitch) << "at " << speed << " m/s";
            ASSERT_GT(engineSound.volume, lastVolume) << "at " << speed << " m/s";
            const float revs = speed / sounds.fullRevsSpeed;
            ASSERT_NEAR(engineSound.pitch, sounds.idlePitch + (sounds.topPitch - sounds.idlePitch) * revs, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(engineSound.pitch, sounds.topPitch);
            EXPECT_FLOAT_EQ(engineSound.volume, sounds.topVolume);
            reachedTop = true;
        }
        lastPitch = engineSound.pitch;
        lastVolume = engineSound.volume;
    }
    ASSERT_TRUE(reachedTop);
    for (int step = 0; step < 600 && car.speedMetresPerSecond() > 0.0f; ++step) {
        car.Move(0.0f, 0.0f, 1.0f, 0.0f, static_cast<float>(kFrame));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(engineSound.pitch, sounds.idlePitch);
    EXPECT_TRUE(engineSound.isPlaying()) << "idling, not off";
}

TEST_F(CarSoundsTest, AtThePumpTheDoorTheCapAndTheEngineOffWhileTheHoseIsInThenTyresOnTheWayOut) {
    std::vector<std::string>& started = Listen();
    LoadShift();
    CarFuelController& car = RoadCar();
    CarSounds& sounds = *car.root()->GetComponent<CarSounds>();
    AudioSource& engineSound = *sounds.engineSource;
    EXPECT_EQ(Count(started, "engine"), 1);

    CapAt(car, GameObject::Find("RouteChoiceZone")->transform().position());
    HoseFuel& p = *car.queuedAt();
    CapAt(car, p.transform().TransformPoint(Vector3(0.0f, 0.9f, 1.2f)));
    ASSERT_EQ(p.CFC.get(), &car);
    EXPECT_EQ(Count(started, "door"), 1);
    Frames(1);  // the frame after it stopped
    EXPECT_TRUE(engineSound.isPlaying()) << "idling at the pump until the hose goes in";
    EXPECT_FLOAT_EQ(engineSound.pitch, sounds.idlePitch);

    p.GenerateOrder(true);
    p.OrderAccepted();
    Frames(2);
    EXPECT_TRUE(engineSound.isPlaying());
    p.HoseIn();
    Frames(1);
    EXPECT_EQ(Count(started, "fuel_cap"), 1);
    EXPECT_FALSE(engineSound.isPlaying());
    p.StartPoutGas();
    Frames(200);
    ASSERT_EQ(p.state, State::WaitHoseOut);
    EXPECT_FALSE(engineSound.isPlaying()) << "off while the tank fills";
    EXPECT_EQ(Count(started, "engine"), 1);

    p.HoseOut();
    Frames(1);
    EXPECT_EQ(Count(started, "fuel_cap"), 2);
    EXPECT_TRUE(engineSound.isPlaying()) << "started again to drive off";
    EXPECT_EQ(Count(started, "engine"), 2);
    EXPECT_EQ(Count(started, "door"), 1) << "one stop, one door";
    EXPECT_EQ(Count(started, "tyres"), 0);

    // Driving off down the pump's path: the tyres once as it gathers speed.
    for (int frame = 0; frame < 600 && Count(started, "tyres") == 0; ++frame) Frames(1);
    EXPECT_EQ(Count(started, "tyres"), 1);
    EXPECT_GT(car.root()->GetComponent<CarController>()->speedMetresPerSecond(), sounds.pullAwaySpeed);
    Frames(120);
    EXPECT_EQ(Count(started, "tyres"), 1);
}

}  // namespace
}  // namespace forecourt
