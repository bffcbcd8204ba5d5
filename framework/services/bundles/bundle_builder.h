#pragma once

#include <map>
#include <string>

namespace dollhouse {

/// The files that a bundle server needs, by name, made from the shipped sounds: a bundle for each language with voices,
/// the bundle that serves every language, and the manifest's, which is named after the platform's folder.
std::map<std::string, std::string> BuildBundles();

}  // namespace dollhouse
