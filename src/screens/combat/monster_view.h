#pragma once

#include "engine/display/group.h"
#include "screens/combat/ground_light.h"
#include "shell/effects/screen_shaker.h"

namespace duskhold {

class Image;
class ProgressBar;
struct CombatMonster;

/// A monster on the screen, with its health bar and its shadow. The view itself is what shakes; the body inside it is
/// what walks, so the two never pull at the same position.
class MonsterView : public Group {
public:
    /// The shadow falls away from the light of the backdrop that is drawn over `ground`.
    MonsterView(Engine& engine, CombatMonster& theMonster, Random& random, const GroundLight& light, const Box& ground);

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

    /// How the cast shadow lies with the body at this position and scale.
    CastShadow castFrom(Point position, double scale) const;

    Handle<Group> body_;
    Handle<Group> cast_; ///< Turns and stretches about the feet.
    GroundLight light_;
    Box ground_;
    double foot_ = 0; ///< The feet's height in the body.
    Handle<Image> image_;
    Handle<ProgressBar> bar_;
    Task walking_;
    Task casting_;
    std::optional<ScreenShaker> shaker_; ///< Made at the first shake, since a view has no handle while it is built.
    Random& random_;
};

} // namespace duskhold
