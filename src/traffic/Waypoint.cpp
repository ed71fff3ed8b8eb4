/*
 * Hides the marker's mesh once at start; with no Traffic in the scene the debug mode counts as
 * off.
 */
#include "traffic/Waypoint.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/Traffic.h"

namespace forecourt {

void Waypoint::Start() {
    const Traffic* traffic = Traffic::Instance;
    if (traffic && traffic->debugModeWaypoint) return;
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace forecourt
