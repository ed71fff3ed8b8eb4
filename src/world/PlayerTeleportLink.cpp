#include "world/PlayerTeleportLink.h"

#include "platform/core/GameObject.h"
#include "shift/Game3d.h"
#include "shift/ShiftContext.h"
#include "world/TP.h"

namespace forecourt {

void PlayerTeleportLink::Update() {
    // Until the shift's controller and its player are there, there is nobody to link.
    const Game3d* shift = linkedPlayer_ ? nullptr : ShiftContext::Of(*this).Find<Game3d>();
    if (!shift || !shift->player) return;
    GameObject& player = *shift->player;
    TP* teleport = player.GetComponent<TP>();
    if (!teleport) teleport = &player.AddComponent<TP>();
    teleport->player = player;
    teleport->respawn = respawn;
    linkedPlayer_ = player;
}

}  // namespace forecourt
