/*
 * Moves the shift's own player, not the collider that entered, off the border in a single step.
 * The tag and the cached shift lookup are checked first, so other objects cause neither a lookup
 * nor a warning.
 */
#include "world/PlayerRespawner.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "world/WorldTags.h"

namespace forecourt {

namespace {
// Shorter than this, a direction has none.
constexpr float kLeastDirection = 0.00001f;
}  // namespace

void PlayerRespawner::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(world_tags::kPlayer) || !FindShift()) return;
    const Vector3 forward = transform().forward();
    const float length = glm::length(forward);
    if (length < kLeastDirection || !GS->player) return;
    Transform& player = GS->player->transform();
    // Dividing by the length keeps the push at the set distance: a forward of length 2 and a
    // distance of 50 still move the player 50.
    player.SetPosition(player.position() + forward / length * respDistanceFromBorder);
}

bool PlayerRespawner::FindShift() {
    if (!GS) GS = ShiftContext::Of(*this).Find<Game3d>();
    if (GS) return true;
    if (!toldNoShift_) Log::Warning(objectName() + ": a player at the border, but no shift to push back; the border does nothing");
    toldNoShift_ = true;
    return false;
}

}  // namespace forecourt
