#pragma once
// How many samples a pixel of the 3D view gets: the "Multisampling" setting (0 off, 2 or 4), or
// when it is unset the renderer's default. A software renderer (Mesa's llvmpipe, softpipe,
// swrast) pays for every sample on the CPU, more than doubling a frame's cost, so it starts
// without; a GPU smooths edges almost for free and starts at 4.
#include <string_view>

namespace forecourt {

class SettingsStore;

namespace Multisampling {

inline constexpr const char* kSettingKey = "Multisampling";

bool IsSoftwareRenderer(std::string_view glRenderer);
int DefaultFor(std::string_view glRenderer);
// The setting when it holds 0, 2 or 4; otherwise the default for this renderer.
int Chosen(const SettingsStore& settings, std::string_view glRenderer);

}  // namespace Multisampling
}  // namespace forecourt
