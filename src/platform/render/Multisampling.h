#pragma once
// How many samples a pixel of the 3D view gets: the "Multisampling" setting (0 off, 2 or 4), or
// when it holds anything else the renderer's default. A software renderer (Mesa's llvmpipe,
// softpipe, swrast) pays for every sample on the CPU, more than doubling a frame's cost, so it
// starts without; a GPU smooths edges almost for free and starts at 4. The window reads it when
// it opens: a change counts from the next start.
#include <string_view>

namespace forecourt {

class SettingsStore;

namespace Multisampling {

inline constexpr const char* kSettingKey = "Multisampling";

bool IsSoftwareRenderer(std::string_view glRenderer);
int DefaultFor(std::string_view glRenderer);
// The setting when it holds 0, 2 or 4; otherwise `rendererDefault`.
int Chosen(const SettingsStore& settings, int rendererDefault);
// The offered value one step up (direction +1) or down (-1) from `samples`, staying at the ends.
int Stepped(int samples, int direction);

}  // namespace Multisampling
}  // namespace forecourt
