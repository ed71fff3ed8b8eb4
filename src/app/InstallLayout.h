#pragma once
// Where the game finds its own files. An installed binary finds them from its own location
// (bin/ -> share/forecourt, lib/forecourt), so the same tree works under any prefix and from any
// working folder; a binary in its build folder finds the source tree's data/ and the module
// beside itself. No environment variable takes part: a library path set for something else must
// not swap the window module.
#include <filesystem>

namespace forecourt {

// The folder of the running binary (symbolic links resolved), or "." when it cannot be told.
std::filesystem::path ExecutableDir();

// The installed data folder beside exeDir when it is there, else sourceDataDir.
std::filesystem::path ResolveAssetsDir(const std::filesystem::path& exeDir, const std::filesystem::path& sourceDataDir);
// The installed module when it is there, else the one beside the binary (a build folder).
std::filesystem::path ResolveFrontendModule(const std::filesystem::path& exeDir);

// The two above for the running binary and this build's source tree.
std::filesystem::path DefaultAssetsDir();
std::filesystem::path FrontendModulePath();

}  // namespace forecourt
