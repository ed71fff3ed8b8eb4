#pragma once

namespace forecourt {

// Registers the map scene "game".
void RegisterMapScene();

}  // namespace forecourt
