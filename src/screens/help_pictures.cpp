#include "screens/help_pictures.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"

namespace duskhold {
namespace {

void addHelpPicture(Engine& engine, Group& pictures, const HelpPicture& help) {
    auto picture = pictures.add<Image>(imagePath(help.file), engine.metrics.safeArea());
    if (!picture->loaded()) // It would be a wall that nobody can see.
        return picture.remove();
    picture->alpha = 0;
    picture->fadeTo(1, help.fadeIn);
    picture->swallowTouches();
    picture->onTouch = [picture](const Touch& touch) {
        if (touch.ended() && picture->alpha == 1) {
            picture->onTouch = {};
            picture->fadeTo(0, 400ms, [picture] { picture.remove(); });
        }
        return true;
    };
}

} // namespace

Owned<Group> showHelpPictures(Engine& engine, bool& seen, std::initializer_list<HelpPicture> pictures) {
    if (std::exchange(seen, true))
        return {};
    Owned<Group> group = engine.stage()->add<Group>();
    for (auto help = std::rbegin(pictures); help != std::rend(pictures); ++help)
        addHelpPicture(engine, *group, *help);
    return group;
}

} // namespace duskhold
