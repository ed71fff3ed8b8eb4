#pragma once
// The walkable ways of a scene: points joined by straight walks. A navigation agent walks from
// where it stands onto the nearest walk, along the walks by the shortest way, and off the walk to
// its destination, so it keeps to the ways the designer laid out (off the road, round buildings)
// instead of cutting straight across. Destinations close by are walked to directly.
//
// One graph serves the scene: the last one enabled. Without a graph agents walk straight.
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace forecourt {

class NavigationGraph : public Component {
public:
    // Heights are ignored: ways lie on the ground plane.
    std::vector<Vector3> points;
    std::vector<std::pair<int, int>> walks;  // indices into points; both ways
    // A destination this close to the agent is walked to straight.
    float directRadius = 1.5f;

    static NavigationGraph* Current();

    // The corners from `from` to `to`: the point where the agent joins the walks, the points it
    // passes, where it leaves them, and `to` itself (last). Just `to` when there are no walks or
    // the two are close.
    std::vector<Vector3> PlanPath(const Vector3& from, const Vector3& to) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OnWalk {
        int walk = -1;
        Vector3 point{0.0f};
    };
    OnWalk Nearest(const Vector3& at) const;
    bool ValidWalk(const std::pair<int, int>& walk) const;
    // Node indices from one end of `start`'s walk to one end of `end`'s walk, shortest overall.
    std::vector<int> ShortestNodes(const OnWalk& start, const OnWalk& end) const;
};

}  // namespace forecourt
