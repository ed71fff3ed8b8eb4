#pragma once
// What the game asks of the device: folders, version, pause and quit, screen sleep, gyroscope,
// opening a web address.
#include <string>
#include <string_view>

#include "platform/core/StartFailure.h"

namespace forecourt {

class Application {
public:
    // Where saves and settings live ($XDG_DATA_HOME/forecourt, ~/.local/share/forecourt, or --data-dir).
    static std::string persistentDataPath();
    // The installed designer data folder.
    static std::string dataPath();
    static std::string version();
    static bool isHeadless();

    static void Quit();
    // The run cannot go on (a file it cannot read, broken scene data): see StartFailure.h.
    static void ReportStartFailure(StartFailure failure);
    static bool SupportsGyroscope();
    static void SetScreenNeverSleeps(bool neverSleep);
    static bool screenNeverSleeps();
    // Only http and https addresses, handed to the desktop's opener as one argument (no shell).
    static bool OpenURL(std::string_view url);

    // The default persistent data folder for this user when no --data-dir is given.
    static std::string DefaultPersistentDataPath();
};

}  // namespace forecourt
