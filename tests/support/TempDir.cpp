/*
 * Makes a uniquely named temp folder and removes it with the object.
 */
#include "support/TempDir.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace forecourt::testing {

TempDir::TempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // The pid separates processes, the counter objects within one.
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A past process with the same pid may have left this folder.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Restores owner access in case a test removed it; errors are ignored so the destructor cannot
    // throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace forecourt::testing
