#pragma once
namespace forecourt {
void RegisterShiftScene();
}  // namespace forecourt
