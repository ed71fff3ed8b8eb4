#pragma once
// Why a run cannot go on: a file of the player's it could not read, or a scene whose data is
// broken. Headless, the run stops with the message and exit code 1; in the window the game shows
// what it can (the message screen for an unreadable file) and ends with code 1 when closed.
#include <optional>
#include <string>

#include "platform/services/FileReader.h"

namespace forecourt {

struct StartFailure {
    std::string message;                 // one line: what cannot start and why
    std::optional<UnreadableFile> file;  // the file that could not be read, if that is the reason
};

}  // namespace forecourt
