/*
 * Reads a slot through the LoadSave, decodes and settles the survivor in it, and sorts anything
 * else into a state for the slot screen. Reading is not a pure query: a file that holds no
 * survivor is renamed on the way, so a second read finds it missing and reports the kept copy
 * instead. Saving and removing use the same file names.
 */
#include "shell/storage/save_slots.h"

#include "rules/session/loaded_session.h"
#include "rules/session/session_json.h"
#include "shell/storage/loadsave.h"

#include <nlohmann/json.hpp>

namespace duskhold {

SlotContents SaveSlots::read(int slot) const {
    using enum SlotContents::State;
    const std::string file = slotFileName(slot);
    StoredRecord stored = loadsave_.read(file);
    SlotContents contents{.file = loadsave_.documents() / file};

    if (stored.state == StoredRecord::State::Found && stored.record.is_object()) {
        // A copy kept under another slot's name belongs to the slot it is in now, or its first save would overwrite
        // the survivor of the slot it came from.
        stored.record["slot"] = slot;
        contents.session = decodeSession(stored.record);
    }
    if (contents.session) {
        settleLoadedSession(*contents.session, layout_);
        contents.state = Survivor;
    } else if (stored.state == StoredRecord::State::Unreadable) {
        contents.state = Unreadable;
        contents.reason = std::move(stored.reason);
    } else if (stored.state == StoredRecord::State::Missing) {
        // With no file and no copies, the state keeps its initial Empty.
        if (const std::vector<std::string> copies = loadsave_.damagedCopies(file); !copies.empty()) {
            contents.state = DamageKept;
            // The copies come oldest first, so the last is the newest.
            contents.copy = loadsave_.documents() / copies.back();
        }
    } else {
        // Also reached by valid JSON that is no object, or that does not decode into a session.
        const LoadSave::MovedAside moved = loadsave_.moveAside(file);
        if (moved.error) {
            contents.state = Unreadable;
            contents.reason = "it is damaged, and could not be set aside: " + moved.error.message();
        } else {
            contents.state = Damaged;
            contents.copy = loadsave_.documents() / moved.copy;
        }
    }
    return contents;
}

bool SaveSlots::save(const SessionRecord& session) const {
    return loadsave_.saveTable(encodeSession(session), slotFileName(session.slot));
}

bool SaveSlots::remove(int slot) const {
    return loadsave_.deleteTable(slotFileName(slot));
}

} // namespace duskhold
