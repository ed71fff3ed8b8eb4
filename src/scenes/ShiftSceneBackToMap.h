#pragma once
// A "Back to map" button on the shift's result panel, until the scene flow's result screen takes
// over the way home.

namespace forecourt {

class Game3d;

void AddBackToMapButton(Game3d& game);

}  // namespace forecourt
