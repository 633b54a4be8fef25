#pragma once

#include "engine/display/group.h"

#include <span>

namespace duskhold {

class Gui;
struct Fight;
struct Monster;

/// The developer's buttons in a sandbox fight: one column spawns monsters, the other meddles with the fight.
class SandboxPanel : public Group {
public:
    SandboxPanel(Engine& engine, Gui& gui, Fight& fight, std::span<const Monster> catalogue);

    std::function<void()> onSpawn;
    std::function<void()> onReset;
    std::function<void()> onCleanDrawings;

private:
    /// Rows count from 1, in the order of the file.
    void spawn(std::size_t row);
    void debugGenerateRandom();

    Fight& fight_;
    std::span<const Monster> catalogue_;
};

} // namespace duskhold
