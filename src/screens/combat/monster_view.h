#pragma once

#include "engine/display/group.h"
#include "shell/effects/screen_shaker.h"

namespace duskhold {

class Image;
class ProgressBar;
struct CombatMonster;

/// A monster on the screen, with its health bar. The view itself is what shakes; the body inside it is what walks, so
/// the two never pull at the same position.
class MonsterView : public Group {
public:
    MonsterView(Engine& engine, CombatMonster& theMonster, Random& random);

    CombatMonster& monster;

    /// Glides to where the last engine step has put the monster.
    void walk();

    /// Turns red for a moment, as the monster attacks.
    void flashMonster();

    /// Shows the health that is left, and either the death or a shake of this strength, if it has any.
    void showDamage(int woundShake = 0);

    /// Puts a target marker over its head.
    void wear(Handle<Image> marker);

    /// Where the "Hit" or "Miss" of an attack on it appears.
    Point textPoint() const;

    /// The top of its health bar, in content units.
    double barTop() const;

private:
    void showHealth();

    Handle<Group> body_;
    Handle<Image> image_;
    Handle<ProgressBar> bar_;
    Task walking_;
    std::optional<ScreenShaker> shaker_; ///< Made at the first shake, since a view has no handle while it is built.
    Random& random_;
};

} // namespace duskhold
