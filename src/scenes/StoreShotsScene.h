#pragma once
// "StoreShots": a small studio that photographs each of the four car bodies for the store page
// and ends the run (`forecourt --store-shots`).
namespace forecourt {

inline constexpr const char* kStoreShotsScene = "StoreShots";

void RegisterStoreShotsScene();

}  // namespace forecourt
