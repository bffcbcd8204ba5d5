// Feeds bytes to the readers of the save files. Whatever one of them accepts must also survive being written again.
// scripts/fuzz builds and runs it.

#include <cstdlib>
#include <stdexcept>

#include "world/saves/records.h"

namespace {

template <class File>
void ReadAndRewrite(std::string_view bytes) {
    File file;
    try {
        file = File::Decode(bytes);
    } catch (const std::out_of_range&) {
        return;
    }
    const std::string written = file.Encode();
    if (File::Decode(written).Encode() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<dollhouse::ItemsFile>(bytes);
    ReadAndRewrite<dollhouse::CharactersFile>(bytes);
    ReadAndRewrite<dollhouse::FixturesFile>(bytes);
    return 0;
}
