#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Debugger;
struct Broadcast;

/// A broadcast, on the face of the radio. Nothing under it can be touched until the player puts it away.
class RadioPanel : public Group {
public:
    RadioPanel(Engine& engine, const Broadcast& broadcast, const Debugger& debugger);
};

} // namespace duskhold
