// Writes what a bundle server needs into OUTPUT/<platform folder>; see docs/testers.md.

#include <fmt/format.h>

#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "framework/register.h"
#include "framework/services/bundles/bundle_builder.h"
#include "framework/services/scenes/path_info.h"

int main(int argc, char** argv) try {
    using namespace dollhouse;
    if (argc != 3) throw std::invalid_argument("expected the assets folder and the output folder");
    const std::string output = argv[2];
    const Application application({.assetDirs = {argv[1]}, .dataDir = output, .headless = true}, RegisterFramework);
    for (const auto& [name, bytes] : BuildBundles()) {
        const std::string path = output + "/" + PathInfo::GetPlatformFolderName() + "/" + name;
        if (!Files::Replace(path, bytes)) throw std::runtime_error("cannot write " + path);
        fmt::print("{} ({} bytes)\n", path, bytes.size());
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "dollhouse-bundles: {}\n", error.what());
    return 1;
}
