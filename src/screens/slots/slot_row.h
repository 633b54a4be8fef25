#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Gui;
struct SessionRecord;

enum class SlotKind { Empty, NotStarted, UnderWay, Finished };

SlotKind kindOf(const std::optional<SessionRecord>& record);

struct SlotRowOptions {
    int slot;
    Box box;
    std::function<void()> onAction;
    std::function<void()> onDelete;
};

/// One save slot as the slot screen shows it: portrait, name, progress, and what can be done with it.
class SlotRow : public Group {
public:
    SlotRow(Engine& engine, Gui& gui, const std::optional<SessionRecord>& record, SlotRowOptions options);

private:
    void addAvatar(const std::string& file, Box box);
};

} // namespace duskhold
