# Run at every build (cmake -P): writes the commit the sources were built from into OUTPUT, and
# rewrites it only when it changed, so an unchanged tree recompiles nothing. "-dirty" marks
# changes not yet committed; a tree outside git (a release tarball) says "unknown" unless the
# packager passes the commit as COMMIT.
if(NOT COMMIT)
  execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=40 --exclude=*
                  OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT COMMIT)
    set(COMMIT "unknown")
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[
#include "Version.h"
const char* forecourt::build::SourceCommit() { return "@COMMIT@"; }
]] @ONLY)
