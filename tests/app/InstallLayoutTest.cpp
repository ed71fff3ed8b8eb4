#include "app/InstallLayout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Version.h"
#include "support/TempDir.h"

namespace forecourt {
namespace {

namespace fs = std::filesystem;

// A prefix laid out as the install does, with only the parts a case asks for.
struct Tree {
    bool data = false;
    bool module = false;
    bool moduleBesideBinary = false;
};

fs::path Build(const fs::path& prefix, const Tree& tree) {
    const fs::path bin = prefix / "games";
    fs::create_directories(bin);
    if (tree.data) fs::create_directories(bin / build::kDataDirFromBinary);
    if (tree.module) {
        fs::create_directories(bin / build::kModuleDirFromBinary);
        std::ofstream(bin / build::kModuleDirFromBinary / "libforecourt_frontend.so") << "module";
    }
    if (tree.moduleBesideBinary) std::ofstream(bin / "libforecourt_frontend.so") << "module";
    return bin;
}

TEST(InstallLayoutTest, InstalledFilesAreFoundFromTheBinaryElseTheBuildFolders) {
    struct Case {
        const char* name;
        Tree tree;
        bool installedData;
        bool installedModule;
    };
    const Case cases[] = {
        {"installed tree", {true, true, false}, true, true},
        // A build folder: neither installed folder is there.
        {"build folder", {false, false, true}, false, false},
        // An install with its data removed must not read some other data as its own...
        {"data missing", {false, true, false}, false, true},
        // ...and the installed module wins over a stray copy beside the binary.
        {"stray module beside", {true, true, true}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir prefix;
        const fs::path bin = Build(prefix.path(), c.tree);
        const fs::path source = prefix.path() / "source-data";
        const fs::path assets = ResolveAssetsDir(bin, source);
        const fs::path module = ResolveFrontendModule(bin);
        EXPECT_EQ(assets, c.installedData ? (bin / build::kDataDirFromBinary).lexically_normal() : source);
        EXPECT_EQ(module, c.installedModule ? (bin / build::kModuleDirFromBinary / "libforecourt_frontend.so").lexically_normal()
                                            : bin / "libforecourt_frontend.so");
    }
}

}  // namespace
}  // namespace forecourt
