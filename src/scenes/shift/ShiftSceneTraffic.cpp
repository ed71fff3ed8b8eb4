// The road of "GAME3D": the traffic settings with the car templates, the main route that feeds
// the pumps, the two passing routes, the route-choice and speed-up zones, and each pump's circuit
// from the road to its stop zone and away. Every circuit is laid out as stretches of hand-placed
// points that the waypoint collector numbers into one loop, as a designer would in the editor.
#include <algorithm>
#include <vector>

#include "platform/movement/WaypointCircuit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/TrafficLayout.h"
#include "shift/HoseFuel.h"
#include "shift/TriggerChoiceRoute.h"
#include "shift/TriggerSpeedUp.h"
#include "traffic/CustomWaypoints.h"
#include "traffic/GiveWayZone.h"
#include "traffic/Traffic.h"
#include "traffic/Waypoint.h"
#include "traffic/WaypointParent.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

using namespace traffic_layout;
using shift_scene::Empty;
using shift_scene::Shape;

namespace {

struct Stretch {
    const char* name;
    std::vector<Vector3> points;  // in the order they are placed
    bool inverse = false;         // driven from the last point to the first
};

Vector3 Ground(float x, float z) { return Vector3(x, 0.0f, z); }

// Places the stretches' points, collects them into one numbered loop under `holder` and gives the
// loop to a circuit on `holder`.
WaypointCircuit& CircuitFromStretches(GameObject& holder, const std::vector<Stretch>& stretches, const MaterialPtr& marker) {
    CustomWaypoints& collector = holder.AddComponent<CustomWaypoints>();
    for (const Stretch& stretch : stretches) {
        GameObject& placed = Empty(stretch.name, &holder.transform(), Vector3(0.0f));
        WaypointParent& parent = placed.AddComponent<WaypointParent>();
        parent.inverse = stretch.inverse;
        for (std::size_t i = 0; i < stretch.points.size(); ++i) {
            GameObject& point = Shape("Point" + std::to_string(i), &placed.transform(), MeshShape::Sphere, marker, Vector3(0.0f),
                                      Vector3(0.4f));
            point.transform().SetPosition(stretch.points[i] + Vector3(0.0f, 0.2f, 0.0f));
            point.AddComponent<Waypoint>();
            parent.waypoints.emplace_back(point);
        }
        collector.listWaypointParents.emplace_back(placed);
    }
    collector.CollectWaypoints();
    WaypointCircuit& circuit = holder.AddComponent<WaypointCircuit>();
    circuit.SetWaypoints(collector.Points());
    return circuit;
}

Stretch Lane(const char* name, float z, float fromX, float toX, bool inverse) {
    return Stretch{name, {Ground(fromX, z), Ground((fromX + toX) / 2, z), Ground(toX, z)}, inverse};
}

void Zone(const char* name, Transform& site, const Vector3& centre, const Vector3& size, bool choice) {
    GameObject& zone = Empty(name, &site, centre);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    if (choice) {
        zone.AddComponent<TriggerChoiceRoute>();
    } else {
        zone.AddComponent<TriggerSpeedUp>();
    }
}

GiveWayZone& GiveWayLine(const char* name, Transform& site, const Vector3& centre, const Vector3& size,
                         const Vector3& watchCentre, const Vector3& watchSize) {
    GameObject& line = Empty(name, &site, centre);
    BoxCollider& box = line.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    GiveWayZone& giveWay = line.AddComponent<GiveWayZone>();
    giveWay.watchCentre = watchCentre;
    giveWay.watchSize = watchSize;
    giveWay.maskCars = LayerMask::Of({kCarLayer});
    return giveWay;
}

}  // namespace

void ShiftSceneBuilder::BuildCircuit(HoseFuel& pump, float laneX) {
    const float diagonalFromX = laneX - kDiagonalRun;
    const float backLaneFromX = std::min(laneX + 2.0f, kExitColumnX - 3.0f);
    const std::vector<Stretch> stretches{
        Lane("Approach", kNearLaneZ, kCircuitStartX, diagonalFromX, false),
        {"PumpLane",
         {Ground(laneX, kLaneEntryZ), Ground(laneX, kLaneEntryZ + 4.0f), Ground(laneX, 0.0f), Ground(laneX, kLaneExitZ)}},
        {"Exit",
         {Ground(backLaneFromX, kBackLaneZ), Ground(kExitColumnX - 2.5f, kBackLaneZ), Ground(kExitColumnX, kExitColumnTopZ),
          Ground(kExitColumnX, kExitColumnFootZ), Ground(kExitColumnX + 2.5f, kNearLaneZ + 1.2f), Ground(kJoinRoadX, kNearLaneZ)}},
        Lane("Away", kNearLaneZ, kJoinRoadX + 20.0f, kRoadEndX, false),
        // Back down the far lane, where no car of this pump ever gets to.
        Lane("Return", kFarLaneZ, kCircuitStartX, kRoadEndX, true),
    };
    if (!waypointMarker_) waypointMarker_ = Material::Create("WaypointMarker", kWaypointMarker);
    GameObject& holder = Empty("Circuit", &pump.transform(), Vector3(0.0f));
    pump.circuit = CircuitFromStretches(holder, stretches, waypointMarker_);

    const float watchFromX = laneX - kMergeWatchBefore, watchToX = kExitColumnX + 1.5f;
    GiveWayLine("MergeLine", site_->transform(), Vector3(laneX, 1.0f, kMergeLineZ), kMergeLineSize,
                Vector3((watchFromX + watchToX) / 2, 1.0f, (kMergeWatchFromZ + kMergeWatchToZ) / 2),
                Vector3(watchToX - watchFromX, 2.0f, kMergeWatchToZ - kMergeWatchFromZ));
}

void ShiftSceneBuilder::BuildTraffic() {
    if (!waypointMarker_) waypointMarker_ = Material::Create("WaypointMarker", kWaypointMarker);
    GameObject& holder = GameObject::Create("Traffic");
    Traffic& traffic = holder.AddComponent<Traffic>();
    traffic.isEnable = true;
    traffic.debugModeWaypoint = false;
    BuildCarTemplates(traffic);

    Transform& site = site_->transform();
    BuildRoute("MainRoute", kMainSpawnX, false, kMainRouteCars);
    BuildRoute("PassingRouteEast", kPassingEastSpawnX, true, kPassingRouteCars);
    BuildRoute("PassingRouteWest", kPassingWestSpawnX, true, kPassingRouteCars);
    Zone("RouteChoiceZone", site, kChoiceZoneCentre, kChoiceZoneSize, true);
    Zone("SpeedUpZone", site, kSpeedUpZoneCentre, kSpeedUpZoneSize, false);

    GiveWayLine("GiveWayLine", site, kGiveWayCentre, kGiveWaySize, kGiveWayWatchCentre, kGiveWayWatchSize).goOnceClear = true;
}

// Eastbound routes spawn on the near lane and come back on the far one; the westbound route the
// other way round.
void ShiftSceneBuilder::BuildRoute(const char* name, float spawnX, bool passing, int cars) {
    const bool eastbound = spawnX < 0.0f;
    const float from = eastbound ? spawnX - 20.0f : -kRoadEndX;
    const float to = eastbound ? kRoadEndX : spawnX + 20.0f;
    const std::vector<Stretch> stretches = eastbound
        ? std::vector<Stretch>{Lane("NearLane", kNearLaneZ, from, to, false), Lane("FarLane", kFarLaneZ, from, to, true)}
        : std::vector<Stretch>{Lane("FarLane", kFarLaneZ, from, to, true), Lane("NearLane", kNearLaneZ, from, to, false)};
    GameObject& holder = GameObject::Create(name);
    CircuitFromStretches(holder, stretches, waypointMarker_);
    WaypointRoute& route = holder.AddComponent<WaypointRoute>();
    route.isNeedDestroyCar = passing;
    route.itemPerRoute = cars;
    route.spawnPoints.push_back({Ground(spawnX, eastbound ? kNearLaneZ : kFarLaneZ), EulerDegrees(Vector3(0.0f, eastbound ? 90.0f : -90.0f, 0.0f))});
    route.spawnClearance = kSpawnClearance;
    if (!passing) route.sightDistance = kOutOfSightDistance;
    route.maskSpawnClearance = LayerMask::Of({kCarLayer});
}

}  // namespace forecourt
