#pragma once
// How the simulated SDK behaves: how often a load fills, how long loads and initialisation take,
// and how long a full-screen card counts down. Read from the designer file (data/ads/
// simulated_sdk.xml); the defaults below are the same values, for tests and for a missing file.
#include <filesystem>
#include <optional>
#include <string>

namespace forecourt {

class DataFile;

struct AdsSdkSettings {
    static constexpr const char* kFileName = "ads/simulated_sdk.xml";

    float fillRate = 0.9f;                // chance that a load gets an ad, 0..1
    float loadDelayMinSeconds = 0.5f;     // a load reports after a delay drawn from min..max
    float loadDelayMaxSeconds = 2.0f;
    float initialiseDelaySeconds = 0.3f;  // from InitialiseSdk to the initialised event
    float rewardedCardSeconds = 5.0f;     // countdown of a rewarded card before its reward
    float interstitialCardSeconds = 3.0f; // an interstitial card closes itself after this

    // Nothing on a slip; `errors` then names the file and every bad field.
    static std::optional<AdsSdkSettings> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<AdsSdkSettings> Read(DataFile& data, std::string& errors);
};

}  // namespace forecourt
