#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Gui;
struct SessionRecord;
struct SlotContents;

enum class SlotKind { Empty, NotStarted, UnderWay, Finished };

SlotKind kindOf(const std::optional<SessionRecord>& record);

/// What the player is told of a slot whose save could not be read: what became of it, and where its file is. Empty
/// for a slot that holds a survivor or nothing.
std::string troubleNotice(int slot, const SlotContents& contents);

struct SlotRowOptions {
    int slot;
    Box box;
    std::function<void()> onAction;
    std::function<void()> onDelete;
};

/// One save slot as the slot screen shows it: portrait, name, progress, and what can be done with it.
class SlotRow : public Group {
public:
    SlotRow(Engine& engine, Gui& gui, const SlotContents& contents, SlotRowOptions options);

private:
    void addAvatar(const std::string& file, Box box);
};

} // namespace duskhold
