#pragma once

#include "engine/display/group.h"
#include "rules/session/weapons.h"

namespace duskhold {

class Gui;
class ImageWidget;
class Text;
struct SessionRecord;

/// The picture of an explosive, relative to the assets.
std::string pictureOf(Explosive explosive);

/// The survivor's melee weapon, gun and explosive along the bottom of the screen. Pressing a picture takes up the
/// next weapon of its family; an explosive is dragged out onto the field.
class WeaponBar : public Group {
public:
    WeaponBar(Engine& engine, Gui& gui, SessionRecord& session);

    /// An explosive is dragged to a point, let go there, or not thrown after all.
    std::function<void(Point)> onAim;
    std::function<void(Point)> onThrow;
    std::function<void()> onAimCancelled;

    void setEnabled(bool enabled);

    /// Shows the session's current weapons and how many of the explosive are left.
    void refresh();

private:
    using Switchers = std::vector<Handle<ImageWidget>>;

    void makeThrowable(ImageWidget& switcher);

    SessionRecord& session_;
    Switchers melee_;
    Switchers guns_;
    Switchers explosives_;
    Handle<Text> numExplosive_;
};

} // namespace duskhold
