/*
 * Converts between a map of named contents and the bytes of a zip file, using libzip on memory
 * buffers. Unpack gives nothing at the first entry that fails, never a partial map, while Pack
 * throws when libzip refuses a step. The smart pointers hold each libzip object until libzip takes
 * it over, and are released by hand at that point.
 */
#include "engine/bundles/zip.h"

#include <zip.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace dollhouse {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
    // The zero tells libzip not to free the buffer. It is not copied either, so the bytes must
    // outlive the source.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) zip_source_keep(source.get());  // The archive frees it too.
    return archive;
}

std::optional<std::string> ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return {};
    std::string content(entry.size, '\0');
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return {};
    // Reading on to the end checks both the announced size and the checksum.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return {};
    return content;
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot pack a zip file");
}

}  // namespace

std::optional<Zip::Entries> Zip::Unpack(std::string_view bytes, std::size_t maxEntryBytes, std::size_t maxTotalBytes) {
    if (bytes.empty()) return {};
    const Source source = SourceOver(bytes);
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    if (!archive) return {};

    Entries entries;
    std::size_t room = maxTotalBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return {};
        // The size is tested before ReadEntry allocates that much. With limits of 32 and 256 MiB,
        // once 240 MiB are unpacked an entry of 20 MiB is refused, since only 16 are left. The
        // test also keeps the subtraction below from wrapping.
        if (!entry.name || entry.size > std::min(maxEntryBytes, room)) return {};
        room -= entry.size;
        auto content = ReadEntry(archive.get(), entry);
        if (!content) return {};
        entries[entry.name] = std::move(*content);
    }
    return entries;
}

std::string Zip::Pack(const Entries& entries) {
    // A DOS date holds the day in the low five bits and the month above them, so 33 is day 1 of
    // month 1, year 0. One fixed date keeps the time of packing out of the bytes.
    constexpr zip_uint16_t FirstDayOf1980 = 1 << 5 | 1;
    // libzip writes no archive without entries; this is its closing record alone.
    if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

    const Source target = SourceOver({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    Check(archive != nullptr);
    for (const auto& [name, content] : entries) {
        Source source = SourceOver(content);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        Check(index >= 0);
        // From a successful add on, the archive owns the source. Had the add failed, Check would
        // have thrown while the pointer still held it.
        static_cast<void>(source.release());
        zip_file_set_dostime(archive.get(), index, 0, FirstDayOf1980, 0);
    }
    // zip_close writes the archive into the target and frees it, but only on success; after a
    // failure the pointer still has to discard it. The target stays readable because OpenArchive
    // kept a reference.
    Check(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release());

    zip_stat_t packed;
    Check(zip_source_stat(target.get(), &packed) == 0 && zip_source_open(target.get()) == 0);
    std::string bytes(packed.size, '\0');
    Check(zip_source_read(target.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace dollhouse
