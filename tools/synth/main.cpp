/*
 * Renders the catalogue to Ogg files, one for each clip whose name starts with the given prefix.
 * The groups of clips are all registered first, but a clip is synthesized only when its turn
 * comes, so a narrow prefix saves time. Errors thrown on the way are printed by main, which then
 * returns 1; wrong arguments return 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/synth/catalogue.h"
#include "tools/synth/ogg_encoder.h"

namespace dollhouse {
namespace {

void WriteClips(const std::filesystem::path& folder, std::string_view prefix) {
    Catalogue clips;
    for (auto add : {AddMaterials, AddToys, AddActions, AddRoom, AddInterface, AddVoices, AddAmbience, AddMusic}) {
        add(clips);
    }

    int written = 0;
    for (const auto& [name, make] : clips.Clips()) {
        if (!name.starts_with(prefix)) continue;
        std::cout << name << std::endl;
        const std::string bytes = EncodeOgg(make());
        // Slashes in a name become folders, so "toys/drum" needs "toys" to exist first.
        const std::filesystem::path path = folder / (name + ".ogg");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        // Without the flush, a full disk might show only when the file closes, where the error
        // would be lost.
        if (!(file << bytes).flush()) throw std::runtime_error("Cannot write " + path.string());
        ++written;
    }
    if (written == 0) throw std::runtime_error("No clip's name starts with " + std::string(prefix));
}

}  // namespace
}  // namespace dollhouse

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "Usage: dollhouse-synth FOLDER [PREFIX]\n"
                     "Writes the game's clips, or those whose names start with PREFIX, as Ogg Vorbis.\n";
        return 2;
    }
    try {
        dollhouse::WriteClips(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
