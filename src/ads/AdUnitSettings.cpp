/*
 * Reads the SDK key and the three placement identifiers from the adUnits data, checks their form
 * and copies them into the ads facade and the provider. Load opens the file and hands it to Read,
 * which gathers failures on the data file and returns settings only when there are none. ApplyTo
 * is the second half: it gives both receivers the same identifiers, so they cannot differ after
 * it.
 */
#include "ads/AdUnitSettings.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/MediationAdsProvider.h"
#include "platform/services/DataFile.h"

namespace forecourt {
namespace {

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A field that is absent returns before the form check, so it is not also reported here as
// malformed. A present value must match in length and in each character: a 16-digit identifier
// with one capital A fails.
std::string ReadChecked(const DataNode& node, const char* field, std::size_t length, bool (*allowed)(char),
                        const char* form) {
    std::string value = node.String(field);
    if (!node.Has(field)) return value;
    if (value.size() != length || !std::all_of(value.begin(), value.end(), allowed))
        node.Fail(field, "must be " + std::to_string(length) + " " + form);
    return value;
}

}  // namespace

std::optional<AdUnitSettings> AdUnitSettings::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<AdUnitSettings> AdUnitSettings::Read(DataFile& data, std::string& errors) {
    const DataNode root = data.Root("adUnits");
    AdUnitSettings settings;
    const char* keyForm = "letters, digits or underscores";
    const char* idForm = "lowercase hexadecimal digits";
    settings.sdkKey = ReadChecked(root.Child("sdk"), "@key", kKeyLength, IsKeyCharacter, keyForm);
    settings.bannerID = ReadChecked(root.Child("banner"), "@id", kAdUnitIdLength, IsLowerHex, idForm);
    settings.interstitialID = ReadChecked(root.Child("interstitial"), "@id", kAdUnitIdLength, IsLowerHex, idForm);
    settings.rewardedID = ReadChecked(root.Child("rewarded"), "@id", kAdUnitIdLength, IsLowerHex, idForm);
    const DataNode interstitial = root.Child("interstitial");
    const std::string use = interstitial.OptionalString("@use", "true");
    if (use == "false") settings.useInterstitial = false;
    else if (use != "true") interstitial.Fail("@use", "must be true or false");
    // Checked once after the last field, so that one attempt can report several bad fields
    // together.
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    return settings;
}

void AdUnitSettings::ApplyTo(AdsManager& facade, MediationAdsProvider& provider) const {
    facade.SetKeys(bannerID, interstitialID, rewardedID, sdkKey);
    facade.useInterstitialBanner = useInterstitial;
    provider.sdkKey = sdkKey;
    provider.BannerAdUnitId = bannerID;
    provider.InterstitialAdUnitId = interstitialID;
    provider.RewardedAdUnitId = rewardedID;
}

}  // namespace forecourt
