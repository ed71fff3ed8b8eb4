// Reads a saved game from arbitrary bytes. Beyond "no crash, no sanitizer report", every record
// that reads must write back to a file that reads as the same record (compared through its text,
// which also covers NaN and negative zero), and the network rules must run on any record that
// passes the checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "brand_save/SaveSlotSerializer.h"
#include "brand_save/SaveSlotValidator.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void ExerciseNetworkRules(forecourt::SaveSlot& slot) {
    for (forecourt::GasStation& station : *slot.gasStation) {
        if (station.index == 0 && station.isLocked) station.Unlock();
        while (station.level < station.maxLevel) station.LevelUp();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const forecourt::SaveSlotSerializer serializer;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    forecourt::SaveSlot slot;
    std::string error;
    if (!serializer.Deserialize(bytes, slot, error)) {
        Require(!error.empty());
        return 0;
    }

    const std::string written = serializer.Serialize(slot);
    forecourt::SaveSlot again;
    Require(serializer.Deserialize(written, again, error));
    Require(serializer.Serialize(again) == written);

    if (forecourt::SaveSlotValidator::Problem(slot, 5).empty()) ExerciseNetworkRules(slot);
    return 0;
}
