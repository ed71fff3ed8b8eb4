#pragma once
namespace forecourt {
// The trigger zones of a location scene and the few things they show or hide: the fog of each
// part, the bus stop's passengers, the roadworks' lamps, the border and the catch at the map's edge.
void BuildLocationWorld(int location);
}  // namespace forecourt
