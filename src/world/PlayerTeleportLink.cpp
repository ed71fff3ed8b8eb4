/*
 * Polls each frame until the shift has a player, then fills in that player's TP, adding one if it
 * has none. `linkedPlayer_` stops the work while that player exists.
 */
#include "world/PlayerTeleportLink.h"

#include "platform/core/GameObject.h"
#include "shift/Game3d.h"
#include "world/TP.h"

namespace forecourt {

void PlayerTeleportLink::Update() {
    if (linkedPlayer_ || !Game3d::Instance || !Game3d::Instance->player) return;
    GameObject& player = *Game3d::Instance->player;
    TP* teleport = player.GetComponent<TP>();
    if (!teleport) teleport = &player.AddComponent<TP>();
    teleport->player = player;
    teleport->respawn = respawn;
    linkedPlayer_ = player;
}

}  // namespace forecourt
