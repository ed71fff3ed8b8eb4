/*
 * Load opens the file and leaves the checking to Read, which records problems in the DataFile and
 * judges them together at the end.
 */
#include "shell/WebLinks.h"

#include "platform/services/DataFile.h"
#include "platform/services/UrlOpener.h"

namespace forecourt {

std::optional<WebLinks> WebLinks::Load(const std::filesystem::path& file, std::string& errors) {
    DataFile data = DataFile::Load(file);
    return Read(data, errors);
}

std::optional<WebLinks> WebLinks::Read(DataFile& data, std::string& errors) {
    const DataNode moreGames = data.Root("links").Child("moreGames");
    WebLinks links;
    links.moreGamesURL = moreGames.String("@url");
    if (moreGames.Has("@url") && !IsOpenableUrl(links.moreGamesURL))
        moreGames.Fail("@url", "must be an http:// or https:// address with a host and no spaces");
    // Asked last, so a bad address recorded above counts too. On success `errors` is left
    // untouched.
    if (!data.ok()) {
        errors = data.ErrorText();
        return std::nullopt;
    }
    return links;
}

}  // namespace forecourt
