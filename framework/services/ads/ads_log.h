/*
 * Forwards advertising messages to VyrDebugExtensions under the ADS category, so Info obeys that
 * category's switch while Warning and Error are written regardless.
 */
#pragma once

#include <string_view>

#include "framework/core/vyr_debug.h"

namespace dollhouse {

/// The log's advertising category.
namespace AdsLog {

inline void Info(std::string_view message) {
    VyrDebugExtensions::Log(VyrDebug::ADS, message);
}

inline void Warning(std::string_view message) {
    VyrDebugExtensions::Warning(VyrDebug::ADS, message);
}

inline void Error(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::ADS, message);
}

}  // namespace AdsLog

}  // namespace dollhouse
