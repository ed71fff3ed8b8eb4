#pragma once
// The traffic's side of the shift's RoadLink: car roots reach their CarDriver, hand-backs reach
// the main route, location checks reach the traffic's settings. One link per engine, as long as
// the engine lives: the traffic parts it reaches are that engine's (through its ShiftContext).
#include "platform/core/Engine.h"
#include "shift/RoadLink.h"

namespace forecourt {

class Component;

class TrafficRoadLink final : public RoadLink, public EngineSystem {
public:
    explicit TrafficRoadLink(Engine& engine) : engine_(engine) {}

    // Plugs the link of `part`'s engine into its shift; every traffic part calls it when it wakes.
    static void PlugIn(const Component& part);

    void SetDriving(GameObject& carRoot, bool state) override;
    bool CanDrive(const GameObject& carRoot) const override;
    bool SeesCarAhead(const GameObject& carRoot) const override;
    void RemoveItem(GameObject& carRoot) override;
    bool HasCarTemplates(int location) const override;

private:
    Engine& engine_;
};

}  // namespace forecourt
