// Writes what a bundle server needs into OUTPUT/<platform folder>, for every platform; see docs/testers.md.

#include <fmt/format.h>
#include <stdlib.h>
#include <filesystem>

#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "framework/register.h"
#include "framework/services/bundles/bundle_builder.h"
#include "framework/services/scenes/path_info.h"

// The try covers the whole body, so a failure anywhere unwinds the locals first and then ends in
// the message and exit code 1.
int main(int argc, char** argv) try {
    using namespace dollhouse;
    if (argc != 3) throw std::invalid_argument("expected the assets folder and the output folder");
    const std::string output = argv[2];
    // The game's own files of the run are kept apart from what is written.
    std::string scratch = (std::filesystem::temp_directory_path() / "dollhouse-bundles-XXXXXX").string();
    // mkdtemp makes the folder and writes its real name over the X's in place, so `scratch` is
    // right from here on.
    if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot make a scratch folder");
    // Declared before the application, and so destroyed after it: the folder goes only once
    // nothing runs in it, on failure too.
    struct Cleanup {
        ~Cleanup() { std::filesystem::remove_all(folder); }
        std::string folder;
    } cleanup{scratch};

    const Application application({.assetDirs = {argv[1]}, .dataDir = scratch, .headless = true}, RegisterFramework);
    for (const Platform platform : {Platform::Android, Platform::iOS, Platform::Desktop}) {
        const std::string folder = output + "/" + PathInfo::GetPlatformFolderName(platform);
        for (const auto& [name, bytes] : BuildBundles(platform)) {
            const std::string path = folder + "/" + name;
            // The first file that cannot be written ends the run; those written before it stay.
            if (!Files::Replace(path, bytes)) throw std::runtime_error("cannot write " + path);
            fmt::print("{} ({} bytes)\n", path, bytes.size());
        }
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "dollhouse-bundles: {}\n", error.what());
    return 1;
}
