#pragma once
// The traffic's side of the shift's RoadLink: car roots reach their CarDriver, hand-backs reach
// the main route (WaypointRoute.Instance), location checks reach Traffic.Instance.
#include "shift/RoadLink.h"

namespace forecourt {

class TrafficRoadLink final : public RoadLink {
public:
    // Plugs the one link in; every traffic part calls it when it wakes.
    static void PlugIn();

    void SetDriving(GameObject& carRoot, bool state) override;
    bool CanDrive(const GameObject& carRoot) const override;
    bool SeesCarAhead(const GameObject& carRoot) const override;
    void RemoveItem(GameObject& carRoot) override;
    bool HasCarTemplates(int location) const override;
};

}  // namespace forecourt
