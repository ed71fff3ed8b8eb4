/*
 * Picks the sample count from the player's setting or, failing that, from the name the GL renderer
 * reports.
 */
#include "frontend/Multisampling.h"

#include <array>

#include "platform/services/SettingsStore.h"

namespace forecourt::Multisampling {

bool IsSoftwareRenderer(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swrast"};
    // Looks for the name anywhere in the string, as drivers add details around it.
    for (std::string_view name : kSoftware)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

int DefaultFor(std::string_view glRenderer) { return IsSoftwareRenderer(glRenderer) ? 0 : 4; }

int Chosen(const SettingsStore& settings, std::string_view glRenderer) {
    const int asked = settings.GetInt(kSettingKey, -1);
    // Unset reads as -1, which falls through to the default like 3 or 8 would.
    if (asked == 0 || asked == 2 || asked == 4) return asked;
    return DefaultFor(glRenderer);
}

}  // namespace forecourt::Multisampling
