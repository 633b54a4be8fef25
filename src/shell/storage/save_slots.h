#pragma once

#include "rules/generator/session_layout.h"
#include "rules/session.h"

#include <filesystem>
#include <optional>

namespace duskhold {

class LoadSave;

/// What a slot's file holds, as the slot screen tells it.
struct SlotContents {
    enum class State {
        Empty,
        Survivor,
        Damaged,    ///< Its file held no survivor, and has just been set aside as `copy`.
        DamageKept, ///< It holds nothing now, but the damaged save set aside on an earlier visit is kept as `copy`.
        Unreadable, ///< Its file could not be read, or set aside, and is left as it was.
    };

    State state = State::Empty;
    std::optional<SessionRecord> session; ///< Only for a survivor.
    std::filesystem::path file;           ///< The slot's file.
    std::filesystem::path copy;           ///< Where a damaged file now is: the latest, when there are several.
    std::string reason;                   ///< Why an unreadable file could not be read.
};

/// The three files in which survivors are kept.
class SaveSlots {
public:
    /// The layout names the flags that every survivor must hold.
    SaveSlots(const LoadSave& loadsave, const SessionLayout& layout) : loadsave_(loadsave), layout_(layout) {}

    /// A file that holds no survivor is set aside as a damaged copy, so that the next new game destroys nothing, and
    /// the slot tells of that copy until a new survivor is made in it. One that cannot be read is left alone: it may be
    /// a good save. A survivor is in the slot of its file, whatever it holds itself, with the flags of today's data and
    /// its numbers within what the game can store.
    SlotContents read(int slot) const;

    /// Nothing when the slot holds no survivor.
    std::optional<SessionRecord> load(int slot) const { return read(slot).session; }

    /// Into the file that the session's own `slot` names. False after the error dialog.
    bool save(const SessionRecord& session) const;

    /// Empties the slot. Its damaged copies stay. False after the error dialog.
    bool remove(int slot) const;

private:
    const LoadSave& loadsave_;
    const SessionLayout& layout_;
};

} // namespace duskhold
