#pragma once

#include <string>
#include <utility>

#include "app/command_line.h"
#include "tests/support/temp_dir.h"

namespace dollhouse {

/// The shipped game without a window, on an empty data folder in `folder`, starting in `scene` (the start-up scene
/// when empty).
inline LaunchOptions FreshGame(const TempDir& folder, std::string scene = {}) {
    LaunchOptions options = ShippedOptions();
    options.headless = true;
    options.dataDir = folder / "data";
    if (!scene.empty()) options.firstScene = std::move(scene);
    return options;
}

}  // namespace dollhouse
