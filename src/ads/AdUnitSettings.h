#pragma once
// The SDK key and the placement identifiers the build is supplied with (data/ads/ad_units.xml).
// They are checked for the forms the SDK hands out: a key of 86 letters, digits and underscores,
// and identifiers of 16 lowercase hexadecimal digits.
#include <filesystem>
#include <optional>
#include <string>

namespace forecourt {

class AdsManager;
class DataFile;
class MediationAdsProvider;

struct AdUnitSettings {
    static constexpr const char* kFileName = "ads/ad_units.xml";
    static constexpr std::size_t kKeyLength = 86;
    static constexpr std::size_t kAdUnitIdLength = 16;

    std::string sdkKey;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    // Whether the build shows interstitials at all (`use` on the interstitial placement; shown
    // when the file does not say). The desktop build does not: a full-screen advertisement
    // between the player and a station's information is an obstacle, not an offer.
    bool useInterstitial = true;

    static std::optional<AdUnitSettings> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<AdUnitSettings> Read(DataFile& data, std::string& errors);

    // The facade's four identifier settings and whether it shows interstitials, and the
    // provider's own key and placement defaults.
    void ApplyTo(AdsManager& facade, MediationAdsProvider& provider) const;
};

}  // namespace forecourt
