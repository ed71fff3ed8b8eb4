#pragma once
namespace forecourt {
// Registers the location scenes "Location_City" (0), "Location_Highway" (1) and "Location_Desert" (2).
void RegisterLocationScenes();
}  // namespace forecourt
