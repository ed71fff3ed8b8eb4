#pragma once
// A fresh folder under the system temp folder for one test, removed with the object.
#include <filesystem>
#include <string>

namespace forecourt::testing {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "forecourt-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace forecourt::testing
