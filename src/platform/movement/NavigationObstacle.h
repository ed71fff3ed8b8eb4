#pragma once
// Something navigation agents walk round though it does not navigate itself, such as a person
// steered by hand. Agents treat it as standing wherever it is.
#include <vector>

#include "platform/core/Component.h"

namespace forecourt {

class NavigationObstacle : public Component {
public:
    float radius = 0.3f;

    static const std::vector<NavigationObstacle*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace forecourt
