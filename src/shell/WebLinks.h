#pragma once
// The web addresses the link buttons open (data/shell/links.xml). Each is checked where it is read:
// only an http or https address with a host passes, the same rule the opener applies at the click.
#include <filesystem>
#include <optional>
#include <string>

namespace forecourt {

class DataFile;

struct WebLinks {
    static constexpr const char* kFileName = "shell/links.xml";

    std::string moreGamesURL;

    // Null, with every problem in `errors` (file and field named), when the file cannot be used.
    static std::optional<WebLinks> Load(const std::filesystem::path& file, std::string& errors);
    static std::optional<WebLinks> Read(DataFile& data, std::string& errors);
};

}  // namespace forecourt
