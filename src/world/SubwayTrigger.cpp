/*
 * Sets both groups outright on each entry of the player, so walking in twice changes nothing more.
 * Empty handles in the lists are skipped.
 */
#include "world/SubwayTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/WorldTags.h"

namespace forecourt {

namespace {

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void SubwayTrigger::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(world_tags::kPlayer)) Activate(activeState);
}

void SubwayTrigger::Activate(bool flag) {
    SetAllActive(subwayObjects, flag);
    // Runs second, so an object in both lists ends up with `!flag`.
    SetAllActive(deactivateObjects, !flag);
}

}  // namespace forecourt
