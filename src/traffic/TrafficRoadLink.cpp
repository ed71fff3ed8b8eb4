#include "traffic/TrafficRoadLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "shift/ShiftContext.h"
#include "traffic/CarDriver.h"
#include "traffic/Traffic.h"
#include "traffic/WaypointRoute.h"

namespace forecourt {

void TrafficRoadLink::PlugIn(const Component& part) {
    Engine& engine = part.gameObject().engine();
    ShiftContext::Of(engine).PlugRoad(engine.System<TrafficRoadLink>());
}

void TrafficRoadLink::SetDriving(GameObject& carRoot, bool state) {
    if (CarDriver* driver = carRoot.GetComponent<CarDriver>()) driver->SetDriving(state);
}

bool TrafficRoadLink::CanDrive(const GameObject& carRoot) const {
    const CarDriver* driver = carRoot.GetComponent<CarDriver>();
    return !driver || driver->canDrive;
}

bool TrafficRoadLink::SeesCarAhead(const GameObject& carRoot) const {
    const CarDriver* driver = carRoot.GetComponent<CarDriver>();
    return driver && driver->isRaycastingInOtherCar;
}

void TrafficRoadLink::RemoveItem(GameObject& carRoot) {
    if (WaypointRoute* route = WaypointRoute::Instance) {
        route->RemoveItem(carRoot);
        return;
    }
    // Without the main route the car still leaves the scene on time, or it would drive round forever.
    Log::Error("No main route (WaypointRoute.Instance) takes back " + carRoot.name + "; it is deleted in " +
               std::to_string(static_cast<int>(WaypointRoute::kRemoveDelay)) + " s");
    Destroy(carRoot, WaypointRoute::kRemoveDelay);
}

bool TrafficRoadLink::HasCarTemplates(int location) const {
    const Traffic* traffic = Traffic::Instance;
    return traffic && traffic->HasCarTemplates(location);
}

}  // namespace forecourt
