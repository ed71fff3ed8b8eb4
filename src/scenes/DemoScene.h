#pragma once
namespace forecourt {
void RegisterDemoScene();
}  // namespace forecourt
