/*
 * Calls Open on the current Game3d, if there is one.
 */
#include "scenes/ShiftSceneOpener.h"

#include "shift/Game3d.h"

namespace forecourt {

void ShiftSceneOpener::Start() {
    if (Game3d::Instance) Game3d::Instance->Open();
}

}  // namespace forecourt
