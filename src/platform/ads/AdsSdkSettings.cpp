#include "platform/ads/AdsSdkSettings.h"

#include "platform/services/DataFile.h"

namespace forecourt {
namespace {

// A card or a load that takes longer than ten minutes is a typing slip, not a design.
constexpr float kLongestSeconds = 600.0f;

}  // namespace

std::optional<AdsSdkSettings> AdsSdkSettings::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<AdsSdkSettings> AdsSdkSettings::Read(DataFile& data, std::string& errors) {
    const DataNode root = data.Root("simulatedAdsSdk");
    AdsSdkSettings settings;
    settings.fillRate = root.Float("@fillRate", 0.0f, 1.0f);
    const DataNode load = root.Child("load");
    settings.loadDelayMinSeconds = load.Float("@minSeconds", 0.0f, kLongestSeconds);
    settings.loadDelayMaxSeconds = load.Float("@maxSeconds", 0.0f, kLongestSeconds);
    if (load.exists() && settings.loadDelayMaxSeconds < settings.loadDelayMinSeconds)
        load.Fail("@maxSeconds", "must not be below @minSeconds");
    settings.initialiseDelaySeconds = root.Child("initialise").Float("@seconds", 0.0f, kLongestSeconds);
    const DataNode cards = root.Child("card");
    // A card of zero seconds would pay a reward nobody saw.
    settings.rewardedCardSeconds = cards.Float("@rewardedSeconds", 0.1f, kLongestSeconds);
    settings.interstitialCardSeconds = cards.Float("@interstitialSeconds", 0.1f, kLongestSeconds);
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    return settings;
}

}  // namespace forecourt
