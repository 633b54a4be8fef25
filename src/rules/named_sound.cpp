#include "rules/named_sound.h"

#include "rules/presenter.h"

#include <fmt/core.h>

namespace duskhold {

void playNamedSound(Presenter& presenter, std::string_view name, std::string_view caller) {
    const auto path = presenter.soundPath(name);
    if (!path)
        presenter.printAndPop(fmt::format("{}: !ERROR!: No global/main for sound: {}", caller, name));
    else if (!presenter.playSound(*path))
        presenter.printAndPop(fmt::format("{}: !ERROR!: Couldn't load sound (missing?) at: {}", caller, *path));
}

} // namespace duskhold
