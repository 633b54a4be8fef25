/*
 * Builds a zip in a temporary folder with libzip and returns its bytes.
 */
#include "support/zip_maker.h"

#include "platform/files.h"
#include "support/folders.h"

#include <zip.h>

namespace duskhold {

std::string zipped(const std::vector<ZipEntry>& entries) {
    const TemporaryFolder folder;
    zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, type] : entries) {
        // The bytes are borrowed, not copied, so entries must live until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // A successful add hands the source over to the archive, so it is freed here only when the
        // add fails.
        if (const auto index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE); index >= 0)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
        else
            zip_source_free(source);
    }
    if (zip_close(archive) != 0)
        zip_discard(archive);
    return platform::readFile(folder / "a.zip").value_or("");
}

} // namespace duskhold
