/*
 * Finds the data folder and the window module from the running binary's own folder. Each lookup
 * tries the installed place first and otherwise returns the build's place without checking that it
 * exists.
 */
#include "app/InstallLayout.h"

#include <system_error>

#include "Version.h"
#include "frontend/WindowedRun.h"

namespace forecourt {

namespace {

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    // With an error_code nothing throws: a path that is missing or cannot be read counts as not
    // there.
    return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path ExecutableDir() {
    std::error_code error;
    // Linux's link to the running binary, so neither the working folder nor PATH matters.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : self.parent_path();
}

std::filesystem::path ResolveAssetsDir(const std::filesystem::path& exeDir, const std::filesystem::path& sourceDataDir) {
    // Folds ".." as text only, without touching the disk: /opt/x/bin/../share becomes
    // /opt/x/share.
    const std::filesystem::path installed = (exeDir / build::kDataDirFromBinary).lexically_normal();
    return IsDirectory(installed) ? installed : sourceDataDir;
}

std::filesystem::path ResolveFrontendModule(const std::filesystem::path& exeDir) {
    const std::filesystem::path installed = (exeDir / build::kModuleDirFromBinary / kFrontendModuleFile).lexically_normal();
    return IsFile(installed) ? installed : exeDir / kFrontendModuleFile;
}

std::filesystem::path DefaultAssetsDir() { return ResolveAssetsDir(ExecutableDir(), build::kSourceDataDir); }

std::filesystem::path FrontendModulePath() { return ResolveFrontendModule(ExecutableDir()); }

}  // namespace forecourt
