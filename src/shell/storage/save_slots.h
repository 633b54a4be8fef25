#pragma once

#include "rules/session.h"

#include <optional>

namespace duskhold {

class LoadSave;

/// The three files in which survivors are kept.
class SaveSlots {
public:
    explicit SaveSlots(const LoadSave& loadsave) : loadsave_(loadsave) {}

    /// Nothing when the slot is empty. A file that holds no session reads as empty too, but is first moved aside, so
    /// that the next new game does not destroy what might be rescued.
    std::optional<SessionRecord> load(int slot) const;

    /// Into the file that the session's own `slot` names. False after the error dialog.
    bool save(const SessionRecord& session) const;

    /// Empties the slot, and removes its damaged copy if it has one. False after the error dialog.
    bool remove(int slot) const;

private:
    const LoadSave& loadsave_;
};

} // namespace duskhold
