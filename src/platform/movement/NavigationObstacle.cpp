/*
 * Keeps one shared list of the enabled obstacles, as plain pointers it does not own.
 */
#include "platform/movement/NavigationObstacle.h"

#include <algorithm>

namespace forecourt {

namespace {

std::vector<NavigationObstacle*>& Obstacles() {
    static std::vector<NavigationObstacle*> obstacles;
    return obstacles;
}

// Removing an obstacle that is not listed does nothing, so being disabled and then destroyed is
// fine.
void Forget(NavigationObstacle* obstacle) {
    auto& obstacles = Obstacles();
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), obstacle), obstacles.end());
}

}  // namespace

const std::vector<NavigationObstacle*>& NavigationObstacle::All() { return Obstacles(); }

void NavigationObstacle::OnEnable() { Obstacles().push_back(this); }

void NavigationObstacle::OnDisable() { Forget(this); }

void NavigationObstacle::OnDestroy() { Forget(this); }

}  // namespace forecourt
