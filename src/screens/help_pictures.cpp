#include "screens/help_pictures.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/style.h"

namespace duskhold {
namespace {

/// Its words and arrows are painted in, so it is shown whole at its own shape, on black where the screen is of
/// another.
void addHelpPicture(Engine& engine, Group& pictures, const HelpPicture& help) {
    const std::string file = imagePath(help.file);
    const auto shape = engine.pictures.sizeOf(file);
    if (!shape) // It would be a wall that nobody can see.
        return;
    const Box screen = engine.metrics.actualArea();
    auto picture = pictures.add<Group>();
    picture->add<Rect>(screen, black);
    if (!picture->add<Image>(file, fitting(*shape, screen))->loaded())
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
