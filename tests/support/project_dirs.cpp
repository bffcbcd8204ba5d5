/*
 * Gives tests the source and build folders fixed at compile time.
 */
#include "tests/support/project_dirs.h"

namespace dollhouse {

std::string SourceDir() {
    return SOURCE_DIR;
}
std::string BuildDir() {
    return BUILD_DIR;
}

}  // namespace dollhouse
