#pragma once
// One route of the road: it spawns cars of the current location at its spawn points at random
// intervals, keeps at most `itemPerRoute` of them counted, and sets each new car on its circuit.
// The main route (isNeedDestroyCar false, one per scene, in the shift's context) feeds the pumps:
// the pump hands a served car back through RemoveItem, which frees its slot at once and deletes it
// 20 s later, or later still while it is in sight of the station (`sightCentre`, `sightDistance`):
// a car held up on its way out is never deleted before the player's eyes. The other routes are
// passing traffic, each car deleted 20 s after it appeared.
//
// The timer counts towards `itemSpawnDelay`; when it runs out the route waits for room, spawns on
// the first frame with a free slot and starts counting the next delay (drawn when the last ran
// out). The list holds handles: a car deleted by anything else simply stops counting.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class Traffic;
class WaypointCircuit;

class WaypointRoute : public Component {
public:
    struct SpawnPoint {
        Vector3 position{0.0f};
        Quaternion rotation = kIdentityRotation;
    };

    static constexpr float kRemoveDelay = 20.0f;
    static constexpr float kFirstSpawnLatest = 3.0f;

    // Only the main route registers with the shift's context under this name.
    static constexpr const char* kPartName = "main route (WaypointRoute)";

    std::vector<SpawnPoint> spawnPoints;
    int itemPerRoute = 3;
    float itemSpawnDelay = 5.0f;
    float NormalItemSpawnDelay = 5.0f;
    float itemRandomRangeSpawnDelay = 5.0f;
    std::vector<Ref<GameObject>> itemList;
    bool isEnabledTimer = false;
    float currentTimer = 0.0f;
    Ref<WaypointCircuit> currentCircuit;
    Ref<Traffic> gs;
    bool isNeedDestroyCar = false;

    // A car still on the lane at a spawn point (of any route) holds the spawn back, or the new car
    // would appear inside it and neither probe could see the other: the half length in metres of
    // the stretch checked along the spawn direction (0 = no check) and the layers of car bodies.
    float spawnClearance = 0.0f;
    int maskSpawnClearance = 0;

    // A served car is deleted only once it is farther than `sightDistance` metres (on the ground)
    // from `sightCentre`; 0 deletes it 20 s after RemoveItem wherever it is.
    Vector3 sightCentre{0.0f};
    float sightDistance = 0.0f;

    // Cars this route has spawned since the scene was built.
    int carsSpawned = 0;

    // Frees the car's slot now (a car not in the list changes nothing) and deletes it 20 s later,
    // once it is out of sight.
    void RemoveItem(GameObject& item);
    // The cars still counted (entries of deleted cars are dropped first).
    std::size_t CarsOnRoute();
    // Spawns a car of the location now, out of the timer's turn, wherever `place` puts it: each car
    // drawn is handed to `place`, which moves it and returns true, or returns false when it has no
    // use for that car (which is then removed untouched and another drawn), up to `draws` cars.
    // The car kept counts like any other of the route. Returns it, or null.
    GameObject* SpawnCarNow(const std::function<bool(GameObject& car)>& place, int draws);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CountTime();
    void SpawnCar();
    // The location whose cars it spawns; none when it cannot spawn.
    std::optional<int> CanSpawn();
    bool SpawnPointsClear() const;
    void Refuse(const std::string& why);
    Coroutine RemoveAfter(Ref<GameObject> car, float seconds);
    Coroutine RemoveOutOfSight(Ref<GameObject> car);
    bool InSight(const GameObject& car) const;

    bool refused_ = false;
};

}  // namespace forecourt
