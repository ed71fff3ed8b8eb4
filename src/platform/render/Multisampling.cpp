/*
 * Decides the sample count: the renderer's name gives a default, and a stored setting replaces it
 * only when it is one of the offered values.
 */
#include "platform/render/Multisampling.h"

#include <algorithm>
#include <array>

#include "platform/services/SettingsStore.h"

namespace forecourt::Multisampling {

namespace {
constexpr std::array<int, 3> kOffered{0, 2, 4};
}  // namespace

bool IsSoftwareRenderer(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swrast"};
    // Matched as a case-sensitive substring, since the driver's string can carry more than the
    // bare name.
    for (std::string_view name : kSoftware)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

int DefaultFor(std::string_view glRenderer) { return IsSoftwareRenderer(glRenderer) ? 0 : 4; }

int Chosen(const SettingsStore& settings, int rendererDefault) {
    // -1 is not an offered value, so a missing setting falls through to the default, just as a
    // stored 3 does.
    const int asked = settings.GetInt(kSettingKey, -1);
    return std::find(kOffered.begin(), kOffered.end(), asked) != kOffered.end() ? asked : rendererDefault;
}

int Stepped(int samples, int direction) {
    const auto at = std::find(kOffered.begin(), kOffered.end(), samples);
    // An unknown count is treated as the first entry: from 8, one step up gives 2. From 4 it stays
    // at 4.
    const int index = at == kOffered.end() ? 0 : static_cast<int>(at - kOffered.begin());
    const int next = std::clamp(index + (direction > 0 ? 1 : direction < 0 ? -1 : 0), 0, static_cast<int>(kOffered.size()) - 1);
    return kOffered[static_cast<std::size_t>(next)];
}

}  // namespace forecourt::Multisampling
