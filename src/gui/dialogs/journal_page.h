#pragma once

#include "engine/display/group.h"

namespace duskhold {

/// The page of the survivor's journal that a dialog is written on.
class JournalPage : public Group {
public:
    enum class Kind { Plain, Special };

    /// The page whose clear paper, between the binding and the edges, is `writing`.
    static Box around(Box writing);

    JournalPage(Engine& engine, Kind kind, Box box);
};

} // namespace duskhold
