#pragma once

#include <string_view>

#include "framework/core/vyr_debug.h"

namespace dollhouse {

/// The scene loader's category of the log.
namespace SceneLog {

inline void Info(std::string_view message) {
    VyrDebugExtensions::Log(VyrDebug::SceneLoader, message);
}
inline void Error(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::SceneLoader, message);
}

}  // namespace SceneLog

}  // namespace dollhouse
