#pragma once
// The wallet's designer values (data/rewards/wallet.xml), read once for every scene with a wallet.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/DataFile.h"

namespace forecourt {

struct WalletData {
    static constexpr const char* kFileName = "rewards/wallet.xml";

    int startBalance = 0;  // what a new player holds, until a balance is stored

    // The values, or nullopt with every problem found in `errors` (one per line).
    static std::optional<WalletData> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<WalletData> Read(DataFile& data, std::string& errors);
};

}  // namespace forecourt
