#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Debugger;
class Random;
class Sounds;
class StepTimer;

/// The "Please wait" banner behind which the fight's sounds are loaded.
class LoadingWall {
public:
    LoadingWall(Engine& engine, Sounds& sounds, Random& random, Debugger& debugger, StepTimer& stepTimer);

    /// Puts the wall up, and once it has been drawn loads what is not loaded yet and takes it down again.
    void preloadSoundEffects();

private:
    Engine& engine_;
    Sounds& sounds_;
    Random& random_;
    Debugger& debugger_;
    StepTimer& stepTimer_;
    Owned<Group> loadingHopeWall_;
};

} // namespace duskhold
