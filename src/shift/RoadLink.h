#pragma once
// The road traffic as the station sees it. The traffic is built over the shift (its routes read
// the shift's location, its drivers read the cars' zones), so the station reaches a car's driver
// and the main route through this one seam, which the traffic plugs in as soon as any of its parts
// wakes (ShiftContext::PlugRoad). With nothing plugged in (a station without road traffic) the station asks nothing of
// the road: its cars stop and start through their bodies only.
namespace forecourt {

class GameObject;

class RoadLink {
public:
    virtual ~RoadLink() = default;

    // The car driver's SetDriving on the car's root: true drives on, false stops it frozen.
    virtual void SetDriving(GameObject& carRoot, bool state) = 0;
    // The car driver's canDrive; true for a root without a driver (nothing holds it).
    virtual bool CanDrive(const GameObject& carRoot) const = 0;
    // Whether the driver's forward probe sees a car ahead.
    virtual bool SeesCarAhead(const GameObject& carRoot) const = 0;
    // The main route's RemoveItem: frees the car's slot at once, deletes the car 20 s later.
    virtual void RemoveItem(GameObject& carRoot) = 0;
    // Whether the traffic holds car templates for this location number.
    virtual bool HasCarTemplates(int location) const = 0;
};

}  // namespace forecourt
