/*
 * Copies the position alone, so the player keeps its rotation; with either handle empty nothing
 * moves.
 */
#include "world/TP.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/WorldTags.h"

namespace forecourt {

void TP::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(world_tags::kTriggerTP) || !player || !respawn) return;
    player->transform().SetPosition(respawn->transform().position());
}

}  // namespace forecourt
