#include "traffic/Waypoint.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "shift/ShiftContext.h"
#include "traffic/Traffic.h"

namespace forecourt {

void Waypoint::Start() {
    // Without the traffic's settings a marker stays hidden, as it does outside the debug mode.
    const Traffic* traffic = ShiftContext::Of(*this).Find<Traffic>();
    if (traffic && traffic->debugModeWaypoint) return;
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace forecourt
