/*
 * Tells tests where the source and build folders stand.
 */
#pragma once

#include <string>

namespace dollhouse {

std::string SourceDir();
std::string BuildDir();

}  // namespace dollhouse
