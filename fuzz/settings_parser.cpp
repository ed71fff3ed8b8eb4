// Reads a settings file from arbitrary bytes. Beyond "no crash, no sanitizer report": whatever
// parses must write back to text that parses to the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/services/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    forecourt::SettingsStore store;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = store.Parse(bytes);
    if (!parsed.ok) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const std::string written = forecourt::SettingsStore::Serialize(store);
    forecourt::SettingsStore again;
    if (!again.Parse(written).ok) std::abort();
    if (forecourt::SettingsStore::Serialize(again) != written) std::abort();
    return 0;
}
