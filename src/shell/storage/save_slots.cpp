#include "shell/storage/save_slots.h"

#include "rules/session/session_json.h"
#include "shell/storage/loadsave.h"

#include <nlohmann/json.hpp>

namespace duskhold {

std::optional<SessionRecord> SaveSlots::load(int slot) const {
    const std::string file = slotFileName(slot);
    const auto stored = loadsave_.loadTable(file);
    auto session = stored ? decodeSession(*stored) : std::nullopt;
    if (!session)
        loadsave_.moveAside(file);
    return session;
}

bool SaveSlots::save(const SessionRecord& session) const {
    return loadsave_.saveTable(encodeSession(session), slotFileName(session.slot));
}

bool SaveSlots::remove(int slot) const {
    const std::string file = slotFileName(slot);
    return loadsave_.deleteTable(file) && loadsave_.deleteTable(LoadSave::damagedName(file));
}

} // namespace duskhold
