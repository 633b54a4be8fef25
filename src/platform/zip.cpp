/*
 * Unpacks one top folder of a zip archive with libzip, giving up at the first entry that breaks a
 * rule. unzip checks the entry count, then walks the entries in archive order. Name and type are
 * checked for each entry it reaches, even outside the wanted folder, and only then is a wanted
 * file read by readEntry and written. Each file read shrinks the byte budget handed to the next.
 */
#include "platform/zip.h"

#include "base/path.h"
#include "platform/c_handle.h"
#include "platform/files.h"

#include <array>
#include <sys/stat.h>
#include <zip.h>

namespace duskhold::platform {

namespace {

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix archives keep the file mode in the upper 16 bits, so 0xA1FF there masks to a symbolic
    // link and is refused. Type 0 means that no type is recorded, and passes.
    const mode_t type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Counts what actually comes out: the size an archive states may be a lie.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const CHandle<zip_file_t, zip_fclose> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return std::nullopt;
    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        // The sign is tested first, because a negative count added to the unsigned size would
        // wrap.
        if (count < 0 || bytes.size() + count > maxBytes)
            return std::nullopt;
        bytes.append(block.data(), count);
    }
    return bytes;
}

} // namespace

bool unzip(const UnzipRequest& request, std::stop_token stop) {
    const CHandle<zip_t, zip_discard> archive(zip_open(request.zipFile.c_str(), ZIP_RDONLY, nullptr));
    if (!archive)
        return false;
    const auto entries = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (entries > request.maxFiles)
        return false;

    std::size_t bytesLeft = request.maxTotalBytes;
    for (zip_uint64_t index = 0; index < entries; ++index) {
        const char* storedName = zip_get_name(archive.get(), index, 0);
        const std::string_view name = storedName ? storedName : "";
        if (stop.stop_requested() || !staysInsideFolder(name) || !isFileOrFolder(archive.get(), index))
            return false;
        // The added slash keeps the folder "data" from matching "database/x".
        if (name.ends_with('/') || !name.starts_with(request.folder + '/'))
            continue;

        const auto bytes = readEntry(archive.get(), index, bytesLeft);
        if (!bytes)
            return false;
        bytesLeft -= bytes->size();

        const std::filesystem::path file = request.into / name;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error || writeFile(file, *bytes))
            return false;
    }
    return true;
}

} // namespace duskhold::platform
