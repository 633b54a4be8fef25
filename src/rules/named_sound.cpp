/*
 * Looks up a sound's name and plays its file, with a separate message for each of the two ways
 * this can fail.
 */
#include "rules/named_sound.h"

#include "rules/outlets.h"

#include <fmt/core.h>

namespace duskhold {

void playNamedSound(SoundPlayer& sounds, Diagnostics& diagnostics, std::string_view name, std::string_view caller) {
    const auto path = sounds.soundPath(name);
    // The path is dereferenced only after this test.
    if (!path)
        diagnostics.printAndPop(fmt::format("{}: !ERROR!: No global/main for sound: {}", caller, name));
    else if (!sounds.playSound(*path))
        diagnostics.printAndPop(fmt::format("{}: !ERROR!: Couldn't load sound (missing?) at: {}", caller, *path));
}

} // namespace duskhold
