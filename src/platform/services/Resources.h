#pragma once
// Assets (sounds, pictures) by folder and name under the installed data folder. Folder and name
// come from designer data, so they are checked: nothing outside the root is ever reached.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace forecourt {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // Regular files of the folder with one of the extensions ("wav" or ".wav", any case; none given:
    // every file), sorted by file name. Empty for a missing folder or one that would leave the root.
    static std::vector<std::filesystem::path> FilesIn(std::string_view folder,
                                                      std::initializer_list<std::string_view> extensions = {});
    // The first file, by file name, of the folder whose name without extension is exactly the given one.
    static std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view nameWithoutExtension);

    // A relative path whose parts are plain names (no "..", no root): what FilesIn and Find accept.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace forecourt
