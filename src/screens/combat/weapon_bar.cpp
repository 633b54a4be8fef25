/*
 * Lays out the weapon pictures and keeps them in step with the session, which holds the current
 * weapons. The pictures of a family share one box, and refresh shows the current one and hides the
 * rest. Pressing a melee weapon or gun rotates the session's choice and refreshes. Explosives
 * instead report their drag and release through onAim, onThrow and onAimCancelled, which must be
 * set before the bar is used.
 */
#include "screens/combat/weapon_bar.h"

#include "base/number.h"
#include "combat/armory.h"
#include "engine/engine.h"
#include "gui/widgets/image_widget.h"
#include "rules/changes/icon_pictures.h"
#include "rules/session.h"

#include <span>

namespace duskhold {
namespace {

constexpr double iconSize = 120;
constexpr double padding = 15;

struct Switcher {
    std::string_view name;
    std::string_view picture;
};

// Each family in the order of its enum.

constexpr std::array meleeSwitchers{
    Switcher{"HammerSwitcher", "image_weapon_hammer_mini.png"},
    Switcher{"BaseballbatSwitcher", "image_weapon_baseballbat_mini.png"},
    Switcher{"KatanaSwitcher", "image_weapon_katana_mini.png"},
};

constexpr std::array gunSwitchers{
    Switcher{"PistolSwitcher", "image_weapon_pistol_mini.png"},
    Switcher{"ShotgunSwitcher", "image_weapon_shotgun_mini.png"},
    Switcher{"AssaultRifleSwitcher", "image_weapon_assaultrifle_mini.png"},
};

constexpr std::array explosiveSwitchers{
    Switcher{"MinorExplosiveSwitcher", c4IconPath},
    Switcher{"MajorExplosiveSwitcher", tntIconPath},
};

// Relies on the family having been built in the order of its switcher array, since rowOf finds the
// widget for the current weapon.
template <class Weapon>
void showOnly(const std::vector<Handle<ImageWidget>>& family, Weapon current) {
    for (const auto& switcher : family)
        switcher->isVisible = switcher == rowOf(family, current);
}

} // namespace

std::string pictureOf(Explosive explosive) {
    return imagePath(rowOf(explosiveSwitchers, explosive).picture);
}

WeaponBar::WeaponBar(Engine& engine, Gui& gui, SessionRecord& session) : Group(engine), session_(session) {
    const Box visible = engine.metrics.actualArea();
    // The bar is one icon and two paddings high, so 120 + 2 * 15 puts its top 150 above the bottom
    // edge.
    moveTo({visible.x, visible.bottom() - iconSize - 2 * padding});

    const auto addFamily = [&](std::span<const Switcher> family, double left, std::function<void()> onPress) {
        Switchers widgets;
        for (const auto& [widgetName, picture] : family)
            widgets.push_back(add<ImageWidget>(gui, ImageWidgetOptions{.name = std::string(widgetName),
                                                                       .file = imagePath(picture),
                                                                       .box = {left, padding, iconSize, iconSize},
                                                                       .onPress = onPress}));
        return widgets;
    };
    // Wraps a rotation so that the pictures are redrawn straight after it. The returned action
    // copies the function pointer, so it can outlive this constructor.
    const auto rotateBy = [this](void (*rotate)(SessionRecord&)) {
        return [this, rotate] {
            rotate(session_);
            refresh();
        };
    };
    // Measured from the right edge: on a screen 640 wide this is 640 - 120 - 15 = 505, while the
    // guns start at 135.
    const double explosivesLeft = visible.width - iconSize - padding;
    melee_ = addFamily(meleeSwitchers, padding, rotateBy(meleeRotate));
    guns_ = addFamily(gunSwitchers, padding + iconSize, rotateBy(gunRotate));
    // No press action, because makeThrowable tells a tap from a throw at the release.
    explosives_ = addFamily(explosiveSwitchers, explosivesLeft, {});
    for (const auto& switcher : explosives_)
        makeThrowable(*switcher);

    numExplosive_ = add<Text>("", shadowed(fontNumbers, 60));
    numExplosive_->place(anchor::right, {explosivesLeft, 70});
    refresh();
}

// Covers the hidden pictures too, so a weapon that is rotated in later has the same setting.
void WeaponBar::setEnabled(bool enabled) {
    for (const Switchers* family : {&melee_, &guns_, &explosives_})
        for (const auto& switcher : *family)
            switcher->enabled = enabled;
}

void WeaponBar::refresh() {
    showOnly(melee_, session_.lastMeleeWeapon);
    showOnly(guns_, session_.lastGunWeapon);
    showOnly(explosives_, session_.lastExplosiveWeapon);
    // A count can be fractional and only whole explosives are shown: 2.7 reads as 2.
    numExplosive_->setText(numberText(std::floor(explosiveCount(session_))));
}

void WeaponBar::makeThrowable(ImageWidget& switcher) {
    switcher.onDrag = [this, &switcher] { onAim(switcher.touchPosition()); };
    switcher.onRelease = [this, &switcher] {
        // Asked before the position, or a cancelled touch that is still over the picture would
        // rotate the explosive.
        if (switcher.touchWasCancelled()) {
            onAimCancelled();
        } else if (switcher.touchIsInside()) {
            // Let go on its own picture, the touch was a tap: it takes up the next explosive and
            // drops the aim.
            rotateExplosive(session_);
            onAimCancelled();
        } else {
            onThrow(switcher.touchPosition());
        }
        // Runs after each outcome, so that a new choice or a count changed by onThrow shows at
        // once.
        refresh();
    };
}

} // namespace duskhold
