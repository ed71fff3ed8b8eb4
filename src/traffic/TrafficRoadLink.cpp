/*
 * Answers the shift by looking up the traffic part concerned on each call. Car roots lead to their
 * CarDriver; the main route and the settings are found through the ShiftContext. No result is
 * kept, so a missing part means a fallback only until it turns up.
 */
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
    // Several parts plug in the same link, as the engine holds one.
    ShiftContext::Of(engine).PlugRoad(engine.System<TrafficRoadLink>());
}

void TrafficRoadLink::SetDriving(GameObject& carRoot, bool state) {
    if (CarDriver* driver = carRoot.GetComponent<CarDriver>()) driver->SetDriving(state);
}

bool TrafficRoadLink::CanDrive(const GameObject& carRoot) const {
    const CarDriver* driver = carRoot.GetComponent<CarDriver>();
    // A root without a CarDriver counts as able to drive, but in SeesCarAhead as seeing nothing.
    return !driver || driver->canDrive;
}

bool TrafficRoadLink::SeesCarAhead(const GameObject& carRoot) const {
    const CarDriver* driver = carRoot.GetComponent<CarDriver>();
    return driver && driver->isRaycastingInOtherCar;
}

void TrafficRoadLink::RemoveItem(GameObject& carRoot) {
    const ShiftContext& parts = ShiftContext::Of(engine_);
    if (WaypointRoute* route = parts.Find<WaypointRoute>()) {
        route->RemoveItem(carRoot);
        return;
    }
    // Without the main route the car still leaves the scene on time, or it would drive round forever.
    Log::Error("No main route (WaypointRoute) takes back " + carRoot.name + "; it is deleted in " +
               std::to_string(static_cast<int>(WaypointRoute::kRemoveDelay)) + " s");
    // This path makes no sight check, unlike the route's own removal.
    Destroy(carRoot, WaypointRoute::kRemoveDelay);
}

bool TrafficRoadLink::HasCarTemplates(int location) const {
    const Traffic* traffic = ShiftContext::Of(engine_).Find<Traffic>();
    return traffic && traffic->HasCarTemplates(location);
}

}  // namespace forecourt
