#pragma once
// The triangles a rounded box is drawn with: the box without the parts beyond its rounded corners,
// so the rasteriser never shades a pixel only to throw it away. They cover every point of the box
// whose smoothed edge leaves any colour (up to half a pixel outside the exact outline) and stay
// inside the box's rectangle; the shader still smooths the edge.
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

// In pixels from the box's corner at (0, 0) to `size`; three points a triangle. `radius` is at
// most half the shorter side.
std::vector<Vector2> FittedRoundedBox(const Vector2& size, float radius);

}  // namespace forecourt
