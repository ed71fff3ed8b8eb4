#include "scenes/ShiftScene.h"

namespace forecourt {

void RegisterShiftScene() {}

}  // namespace forecourt
