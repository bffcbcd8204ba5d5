#pragma once

#include <map>
#include <string>

#include "engine/device/device.h"

namespace dollhouse {

/// The files that a bundle server needs, by name, made from the shipped sounds: a bundle for each language with its
/// voices and its flag, the bundle that serves every language, and the manifest's, named after the platform's folder.
std::map<std::string, std::string> BuildBundles(Platform platform = Device::GetPlatform());

}  // namespace dollhouse
