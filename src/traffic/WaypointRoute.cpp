/*
 * Runs a route's car supply as a small cycle: CountTime lets the delay run out, Update waits for a
 * free slot and clear spawn points, SpawnCar places a car and starts the timer again. itemList is
 * the count behind the slot limit; spawning adds to it, and RemoveItem, RemoveAfter and the purge
 * in CarsOnRoute take away. Deletion runs in coroutines that hold a Ref, so a car gone early is
 * skipped. Start must have found the Traffic part before anything spawns.
 */
#include "traffic/WaypointRoute.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/movement/WaypointCircuit.h"
#include "platform/movement/WaypointProgressTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Log.h"
#include "shift/CarFuelController.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "traffic/Traffic.h"
#include "traffic/TrafficRoadLink.h"

namespace forecourt {

void WaypointRoute::Awake() {
    if (!isNeedDestroyCar) ShiftContext::Of(*this).Register(*this);
    if (!currentCircuit) currentCircuit = GetComponent<WaypointCircuit>();
    TrafficRoadLink::PlugIn(*this);
}

void WaypointRoute::Start() {
    gs = ShiftContext::Of(*this).Find<Traffic>();
    if (!gs) Refuse("there is no traffic (Traffic) in the scene");
    itemSpawnDelay = Random::Range(0.0f, kFirstSpawnLatest);
    isEnabledTimer = true;
}

void WaypointRoute::Update() {
    if (!gs || !gs->isEnable) return;
    CountTime();
    // The physics query comes last, so it runs only once the delay is over and a slot is free.
    if (!isEnabledTimer && static_cast<int>(CarsOnRoute()) < itemPerRoute && SpawnPointsClear()) SpawnCar();
}

void WaypointRoute::CountTime() {
    if (!isEnabledTimer) return;
    currentTimer += Time::deltaTime();
    if (currentTimer < itemSpawnDelay) return;
    currentTimer = 0.0f;
    // The timer stays off until SpawnCar turns it on, so time spent waiting for room does not
    // count towards the next delay.
    isEnabledTimer = false;
    // With the default 5 and 5 this gives 0 to 10 s; a negative result would end on the next
    // counted frame.
    itemSpawnDelay = NormalItemSpawnDelay + Random::Range(-itemRandomRangeSpawnDelay, itemRandomRangeSpawnDelay);
}

std::size_t WaypointRoute::CarsOnRoute() {
    std::erase_if(itemList, [](const Ref<GameObject>& car) { return !car; });
    return itemList.size();
}

// Data that can never spawn is reported once; the route then stays empty instead of failing
// every frame.
void WaypointRoute::Refuse(const std::string& why) {
    if (refused_) return;
    // Never reset, so one refusal ends spawning for good, in SpawnCarNow too.
    refused_ = true;
    Log::Error(objectName() + ": spawns no cars: " + why);
}

std::optional<int> WaypointRoute::CanSpawn() {
    if (refused_) return std::nullopt;
    if (spawnPoints.empty()) {
        Refuse("it has no spawn points");
        return std::nullopt;
    }
    const Game3d* shift = ShiftContext::Of(*this).Find<Game3d>();
    if (!shift) {
        Refuse("there is no shift controller (Game3d) to say the location");
        return std::nullopt;
    }
    // Both callers have already checked gs. Passing this test also guarantees them a template from
    // GetRandomBotPrefab, which they dereference unchecked.
    if (!gs->HasCarTemplates(shift->locationNum)) {
        Refuse("location " + std::to_string(shift->locationNum) + " has no car templates");
        return std::nullopt;
    }
    return shift->locationNum;
}

namespace {
// The stretch of lane checked at a spawn point: a car's width, at body height.
constexpr Vector3 kClearanceCentre{0.0f, 0.8f, 0.0f};
constexpr float kClearanceHalfWidth = 1.0f;
constexpr float kClearanceHalfHeight = 0.5f;
}  // namespace

bool WaypointRoute::SpawnPointsClear() const {
    if (spawnClearance <= 0.0f) return true;
    const PhysicsWorld& world = Engine::Current().System<PhysicsWorld>();
    // All points must be free, because SpawnCar draws one only afterwards. With a spawnClearance
    // of 4 each box is 2 m wide, 1 m high and 8 m long.
    for (const SpawnPoint& at : spawnPoints)
        if (!world.OverlapSolids(WorldShape::Box(at.position + at.rotation * kClearanceCentre, at.rotation,
                                                 Vector3(kClearanceHalfWidth, kClearanceHalfHeight, spawnClearance)),
                                 maskSpawnClearance)
                 .empty())
            return false;
    return true;
}

void WaypointRoute::SpawnCar() {
    const std::optional<int> location = CanSpawn();
    if (!location) return;
    // The spawn point is drawn before the template.
    const SpawnPoint& at = spawnPoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())))];
    const Template* carTemplate = gs->GetRandomBotPrefab(*location);
    GameObject& car = Instantiate(*carTemplate, at.position, at.rotation);
    if (currentCircuit)
        if (auto* tracker = car.GetComponent<WaypointProgressTracker>()) tracker->SetCircuit(currentCircuit.get());
    if (isNeedDestroyCar) {
        if (auto* station = car.GetComponentInChildren<CarFuelController>()) station->isPassingTraffic = true;
        StartCoroutine(RemoveAfter(car, kRemoveDelay));
    }
    itemList.emplace_back(car);
    isEnabledTimer = true;
    ++carsSpawned;
    ++gs->carsSpawned;
}

GameObject* WaypointRoute::SpawnCarNow(const std::function<bool(GameObject& car)>& place, int draws) {
    if (!gs || !gs->isEnable) return nullptr;
    // CanSpawn asks for spawn points even though this car is placed elsewhere; the slot limit and
    // the timer are not consulted.
    const std::optional<int> location = CanSpawn();
    if (!location) return nullptr;
    // Drawn below the ground, where a car refused touches nothing before it is gone.
    const Vector3 aside(0.0f, -100.0f, 0.0f);
    for (int i = 0; i < draws; ++i) {
        GameObject& car = Instantiate(*gs->GetRandomBotPrefab(*location), aside, kIdentityRotation);
        if (currentCircuit)
            if (auto* tracker = car.GetComponent<WaypointProgressTracker>()) tracker->SetCircuit(currentCircuit.get());
        // Only a car accepted here is listed and counted; with all draws refused the route's
        // counts are unchanged.
        if (place(car)) {
            itemList.emplace_back(car);
            ++carsSpawned;
            ++gs->carsSpawned;
            return &car;
        }
        car.SetActive(false);
        Destroy(car);
    }
    return nullptr;
}

Coroutine WaypointRoute::RemoveAfter(Ref<GameObject> car, float seconds) {
    co_await WaitForSeconds(seconds);
    std::erase_if(itemList, [&car](const Ref<GameObject>& item) { return item == car; });
    if (car) Destroy(*car);
}

void WaypointRoute::RemoveItem(GameObject& item) {
    // The slot is free from here, though the car may stand in the scene for 20 s or more.
    std::erase_if(itemList, [&item](const Ref<GameObject>& entry) { return entry.get() == &item; });
    StartCoroutine(RemoveOutOfSight(item));
}

namespace {
// How often a served car past its 20 s is looked at again while it is still in sight.
constexpr float kSightCheckInterval = 0.25f;
}  // namespace

bool WaypointRoute::InSight(const GameObject& car) const {
    if (sightDistance <= 0.0f) return false;
    const Vector3 offset = car.transform().position() - sightCentre;
    // Height is left out: 3 m along x and 4 m along z make 5 m, and exactly sightDistance still
    // counts as in sight.
    return glm::length(Vector2(offset.x, offset.z)) <= sightDistance;
}

Coroutine WaypointRoute::RemoveOutOfSight(Ref<GameObject> car) {
    co_await WaitForSeconds(kRemoveDelay);
    while (car && InSight(*car)) co_await WaitForSeconds(kSightCheckInterval);
    // Tested again, since the car may have gone during the wait.
    if (car) Destroy(*car);
}

}  // namespace forecourt
