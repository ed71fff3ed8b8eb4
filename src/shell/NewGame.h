#pragma once
// Starting over: the saved game and the settings (the wallet and the options among them) are
// moved aside as "<name>.old-<YYYYMMDD-HHMMSS>", never deleted, and their backups with them, as
// the saved game comes back from its backup when only the main file is missing. What is left is
// a data folder like on the first start.
#include <filesystem>
#include <string>
#include <vector>

namespace forecourt::new_game {

// The files of a game in the data folder, whether or not they exist.
std::vector<std::filesystem::path> FilesOfTheGame(const std::filesystem::path& dataDir);

struct MoveResult {
    bool ok = false;
    std::vector<std::filesystem::path> movedTo;
    std::string error;  // the file that could not be moved; those before it stay moved
};
MoveResult MoveAside(const std::filesystem::path& dataDir);

}  // namespace forecourt::new_game
