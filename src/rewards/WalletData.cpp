/*
 * Load opens the file and passes it to Read, which accepts a start balance from 0 to INT_MAX and
 * returns a wallet only when the data reports no error.
 */
#include "rewards/WalletData.h"

#include <climits>

namespace forecourt {

std::optional<WalletData> WalletData::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<WalletData> WalletData::Read(DataFile& data, std::string& errors) {
    const DataNode root = data.Root("wallet");
    WalletData wallet;
    wallet.startBalance = root.Int("@startBalance", 0, INT_MAX);
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    return wallet;
}

}  // namespace forecourt
