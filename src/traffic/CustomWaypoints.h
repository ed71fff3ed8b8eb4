#pragma once
// The designer's collector: it walks its stretches of road (WaypointParent) in order and copies
// their points into one flat sequence numbered "1", "2", ... under its own object, in driving
// order, from which a circuit is made. The scene builders run it while they build a route; the
// game never calls it during play.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class CustomWaypoints : public Component {
public:
    std::vector<Ref<GameObject>> listWaypointParents;
    std::vector<Ref<GameObject>> listWaypoints;

    void CollectWaypoints();
    // Activates every hand-placed point again.
    void ShowWaypoints();
    // Deletes the copies made so far.
    void ClearWaypoints();
    // The copies as plain objects, for a circuit.
    std::vector<GameObject*> Points() const;

private:
    void CopyPoint(GameObject& source, int number);
};

}  // namespace forecourt
