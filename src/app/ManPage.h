#pragma once
// The manual page forecourt(6), in roff, written from the same option and exit-code table as
// --help so the two cannot drift apart.
#include <string>

namespace forecourt {

struct ManPageFacts {
    std::string version;      // "0.1.0"
    std::string date;         // the release date, "2027-01-02"
    std::string binDir;   // the binary's folder under the prefix, "games"
    std::string dataDir;  // the installed data folder under the prefix, "share/forecourt"
    std::string moduleDir;
};

std::string ManPage(const ManPageFacts& facts);

}  // namespace forecourt
