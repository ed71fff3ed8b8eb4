#pragma once
// Starting over: the saved game and the settings (the wallet and the options among them) are
// moved aside as "<name>.old-<YYYYMMDD-HHMMSS>", never deleted, and their backups with them, as
// the saved game comes back from its backup when only the main file is missing. What is left is
// a data folder like on the first start.
//
// The moves are several renames; a kill between two would leave half an old game (an old wallet
// beside a new network, or the saved game's backup played). So the intent is written first, as
// "new-game.journal": from the moment it is on disk the new game has begun, and the next start
// finishes the moves before anything reads the folder. Without it, nothing was moved.
#include <filesystem>
#include <string>
#include <vector>

namespace forecourt::new_game {

inline constexpr const char* kJournalName = "new-game.journal";

// The files of a game in the data folder, whether or not they exist.
std::vector<std::filesystem::path> FilesOfTheGame(const std::filesystem::path& dataDir);

struct MoveResult {
    bool ok = false;
    std::vector<std::filesystem::path> movedTo;
    std::string error;  // the file that could not be moved; those before it stay moved
};
MoveResult MoveAside(const std::filesystem::path& dataDir);

// At start: completes a New game that a kill interrupted. Not ok when its moves still cannot be
// made (the game must not start on half an old game); `movedTo` empty when there was none.
MoveResult FinishInterrupted(const std::filesystem::path& dataDir);

}  // namespace forecourt::new_game
