// The car templates of the road: four kinds of car per location, each with its filler side, its
// six body colours, a cap that opens on the filler side, the hose point behind the cap and the
// forward probe at the front bumper.
#include "platform/audio/AudioSource.h"
#include "platform/core/Template.h"
#include "platform/movement/CarController.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TweenRotation.h"
#include "scenes/kit/CarBodies.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shift/CarFuelController.h"
#include "shift/CarMustDontMoveIfCollisionWithPlayer.h"
#include "shift/CarSounds.h"
#include "traffic/CarDriver.h"
#include "traffic/Traffic.h"

namespace forecourt {

using namespace traffic_layout;
using shift_scene::Empty;
using shift_scene::Shape;

namespace {

constexpr float kSideOf(DirectionCar filler) { return filler == DirectionCar::Left ? -1.0f : 1.0f; }

void BuildDriving(GameObject& root, const CarShape& shape) {
    root.AddComponent<Rigidbody>();
    CarController& controller = root.AddComponent<CarController>();
    controller.topSpeed = kRoadTopSpeed;
    controller.speedUnit = SpeedUnit::KilometresPerHour;
    controller.maxSteerAngle = kMaxSteerAngle;
    controller.wheelBase = shape.size.z * 0.6f;
    WaypointProgressTracker& tracker = root.AddComponent<WaypointProgressTracker>();
    tracker.lookAheadOffset = kLookAhead;

    CarDriver& driver = root.AddComponent<CarDriver>();
    driver.canDrive = true;
    driver.distanceStopping = kDistanceStopping;
    driver.maskRaycast = LayerMask::Of({kCarLayer});
    // The side rays run just outside the body, so a corner poking into its way (a car stopped half
    // out of its lane) is seen before the bodies touch.
    driver.probeHalfWidth = shape.size.x / 2 + 0.05f;
    GameObject& probe = Empty("ForwardPoint", &root.transform(),
                              Vector3(0.0f, kRideHeight + shape.size.y / 2, shape.size.z / 2 + 0.05f));
    driver.forwardPoint = probe;

    // The zone in which a person beside the car holds it.
    BoxCollider& personZone = root.AddComponent<BoxCollider>();
    personZone.SetTrigger(true);
    personZone.SetCenter(CarHullCentre(shape) + Vector3(0.0f, 0.0f, (kPersonZoneAhead - kPersonZoneBehind) / 2));
    personZone.SetSize(CarHullSize(shape) + Vector3(2.0f * kPersonZoneSide, 0.0f, kPersonZoneAhead + kPersonZoneBehind));
    root.AddComponent<CarMustDontMoveIfCollisionWithPlayer>();
}

// The cap sits on the filler side over the rear wheel; its lid swings out about its front edge.
void BuildFuelCap(GameObject& root, const CarShape& shape, DirectionCar filler, const CarPalette& palette,
                  std::vector<Ref<MeshRenderer>> coloured) {
    const float side = kSideOf(filler);
    GameObject& cap = Empty("FuelCap", &root.transform(),
                            Vector3(side * (shape.size.x / 2 + 0.01f), kRideHeight + shape.size.y * 0.7f, -shape.size.z / 2 + 0.95f));
    SphereCollider& trigger = cap.AddComponent<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(kCapRadius);

    // The dark recess round the lid marks the filler side even with the lid open.
    Shape("CapSurround", &cap.transform(), MeshShape::Box, palette.capSurround, Vector3(-side * 0.01f, 0.0f, 0.0f), Vector3(0.02f, 0.23f, 0.24f));
    GameObject& hinge = Empty("CapHinge", &cap.transform(), Vector3(0.0f, 0.0f, 0.09f));
    Shape("CapLid", &hinge.transform(), MeshShape::Box, palette.cap, Vector3(0.0f, 0.0f, -0.09f), Vector3(0.03f, 0.17f, 0.18f));
    TweenRotation& tween = hinge.AddComponent<TweenRotation>();
    tween.from = Vector3(0.0f);
    tween.to = Vector3(0.0f, -side * kCapOpenDegrees, 0.0f);
    tween.duration = kCapTweenSeconds;
    tween.ignoreTimeScale = false;
    tween.SetEnabled(false);

    GameObject& hosePoint = Empty("HosePoint", &cap.transform(), Vector3(side * 0.06f, 0.0f, 0.0f), Vector3(0.0f, side * 90.0f, 0.0f));

    CarFuelController& station = cap.AddComponent<CarFuelController>();
    station.directionCar = filler;
    station.pointForHose = hosePoint;
    station.isHaveCap = true;
    station.tweenRot = tween;
    station.coloredParts = std::move(coloured);
    station.carMaterials = palette.bodies;
}

struct CarClips {
    AudioClipPtr engine, door, fuelCap, tyres;
};

AudioSource& CarSpeaker(GameObject& root) { return shift_scene::SpatialSpeaker(root, 3.0f, 60.0f); }

// Each car its own engine and the sounds of its stop, heard from where it is.
void BuildSounds(GameObject& root, const CarClips& clips) {
    CarSounds& sounds = root.AddComponent<CarSounds>();
    AudioSource& engine = CarSpeaker(root);
    engine.clip = clips.engine;
    engine.loop = true;
    sounds.engineSource = engine;
    sounds.effectsSource = CarSpeaker(root);
    sounds.doorSound = clips.door;
    sounds.capSound = clips.fuelCap;
    sounds.tyresSound = clips.tyres;
}

GameObject& BuildCar(Transform* parent, const CarShape& shape, DirectionCar filler, const CarPalette& palette,
                     const CarClips& clips) {
    GameObject& root = GameObject::Create(shape.name, parent);
    BuildDriving(root, shape);
    BuildSounds(root, clips);
    GameObject& hull = Empty("Hull", &root.transform(), Vector3(0.0f));
    hull.layer = kCarLayer;
    BoxCollider& solid = hull.AddComponent<BoxCollider>();
    solid.SetCenter(CarHullCentre(shape));
    solid.SetSize(CarHullSize(shape));
    auto coloured = BuildCarLooks(hull.transform(), shape, palette, palette.bodies.front());
    BuildFuelCap(root, shape, filler, palette, std::move(coloured));
    return root;
}

}  // namespace

void ShiftSceneBuilder::BuildCarTemplates(Traffic& traffic) {
    const CarClips clips{look_.engine, look_.door, look_.fuelCap, look_.tyres};
    for (std::size_t location = 0; location < kFillerSides.size(); ++location) {
        const CarPalette palette = CarPalette::ForLocation(static_cast<int>(location));
        Traffic::CarsForLocation cars;
        for (std::size_t kind = 0; kind < kCarShapes.size(); ++kind) {
            const CarShape shape = kCarShapes[kind];
            const DirectionCar filler = kFillerSides[location][kind];
            cars.cars.push_back(Template{std::string(shape.name) + "_" + std::to_string(location),
                                         [shape, filler, palette, clips](Transform* parent) -> GameObject& {
                                             return BuildCar(parent, shape, filler, palette, clips);
                                         }});
        }
        traffic.carsFL.push_back(std::move(cars));
    }
}

}  // namespace forecourt
