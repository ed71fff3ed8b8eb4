// forecourt_manpage VERSION DATE BIN_DIR DATA_DIR MODULE_DIR: prints forecourt(6), which the
// build installs.
#include <cstdio>

#include "app/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: forecourt_manpage VERSION DATE BIN_DIR DATA_DIR MODULE_DIR\n");
        return 2;
    }
    const std::string page = forecourt::ManPage({argv[1], argv[2], argv[3], argv[4], argv[5]});
    return std::fputs(page.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
