#pragma once

#include "base/log.h"
#include "platform/folder_lock.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace duskhold {

/// Why a game did not start: another already plays the saves of its documents folder.
class DocumentsInUse : public std::runtime_error {
public:
    explicit DocumentsInUse(const std::filesystem::path& documents);

    /// For the title of a message box; `what()` is its message.
    static constexpr const char* title = "Duskhold is already open";
};

/// Makes the documents folder if it is missing, and holds it for one game alone until that game ends: two games on the
/// same saves would each save over the other's progress. Throws `DocumentsInUse`, having changed nothing, when another
/// game holds it. Where the folder cannot be locked at all, the game goes on without, and the log says so.
platform::FolderLock claimDocuments(const std::filesystem::path& documents, const Log& log);

} // namespace duskhold
