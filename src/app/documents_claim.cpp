/*
 * Claims a documents folder for one game: it makes the folder, tries to lock it, and turns a lock
 * held elsewhere into DocumentsInUse, whose message names the folder.
 */
#include "app/documents_claim.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// Broken by hand: the desktop's message box may not wrap.
constexpr auto txtAlreadyOpen = "Duskhold is already open with these saves:\n\n{}\n\nOnly one game at a time can "
                                "play them, or each would save\nover the other's progress. Go on in the game that is "
                                "open,\nor close it and start again.";

} // namespace

DocumentsInUse::DocumentsInUse(const std::filesystem::path& documents)
    : std::runtime_error(fmt::format(txtAlreadyOpen, documents.string())) {}

platform::FolderLock claimDocuments(const std::filesystem::path& documents, const Log& log) {
    // This error is dropped on purpose; a folder that could not be made does not stop the game at
    // this point.
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(documents, reportedByTheFirstSave);

    platform::FolderLock lock(documents);
    using enum platform::FolderLock::State;
    if (lock.state() == HeldElsewhere)
        throw DocumentsInUse(documents);
    // The lock is still returned in this state, so a caller cannot take having one as proof that
    // the folder is held.
    if (lock.state() == Unavailable)
        log(fmt::format("Documents: {} cannot be locked ({}), so a second game on it would not be stopped",
                        documents.string(), lock.error().message()));
    return lock;
}

} // namespace duskhold
