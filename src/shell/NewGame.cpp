/*
 * Lists the files that hold a game, each main file followed by its backup, and sets aside those
 * that exist, one by one. The first that cannot be moved ends the run.
 */
#include "shell/NewGame.h"

#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/SafeFile.h"

namespace forecourt::new_game {

namespace {

// The settings store's file and the saved game's, as their owners name them.
constexpr const char* kGameFiles[] = {"GasStation.xml", "settings"};

}  // namespace

std::vector<std::filesystem::path> FilesOfTheGame(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> files;
    for (const char* name : kGameFiles) {
        files.push_back(dataDir / name);
        files.push_back(dataDir / (std::string(name) + ".bak"));
    }
    return files;
}

MoveResult MoveAside(const std::filesystem::path& dataDir) {
    MoveResult result;
    for (const std::filesystem::path& file : FilesOfTheGame(dataDir)) {
        std::error_code error;
        // This overload reports through error instead of throwing. An absent file is skipped, so a
        // folder with no game in it still ends with ok true.
        if (!std::filesystem::exists(file, error)) continue;
        std::optional<std::filesystem::path> aside = SetFileAside(file, "old");
        if (!aside) {
            // Here ok is still false, and movedTo already names the files set aside before this
            // one.
            result.error = "cannot move " + file.string() + " aside";
            return result;
        }
        Log::Info("New game: " + file.string() + " kept as " + aside->string());
        result.movedTo.push_back(*aside);
    }
    result.ok = true;
    return result;
}

}  // namespace forecourt::new_game
