#pragma once

#include "screens/combat/gesture_reader.h"
#include "screens/combat/monster_view.h"

#include <map>

namespace duskhold {

class Backdrop;
class Picture;
struct Fight;

/// How the stage shakes when the survivor is hit; the backdrop reaches far enough beyond the screen to hide it.
struct Shake {
    int intensity;
    int steps;
};
inline constexpr Shake hitShake{3, 3};

/// What the survivor sees of the world: the backdrop, the monsters in their order of depth, and the marker on the
/// target. It turns touches into attacks, and tilts about the middle of the screen when the survivor falls.
class Battlefield : public Group {
public:
    /// The backdrop is a file of the image folder.
    Battlefield(Engine& engine, Fight& fight, std::string_view backgroundPath);

    std::function<void(CombatMonster& target, TargetType type)> onAttack;

    /// Gives a view to each monster of the fight that has none yet.
    void admitNewMonsters();

    /// Follows an engine step: the living walk, and those given up go.
    void update();

    /// Drops every view, for when the fight is about to drop its monsters.
    void clearMonsters();

    MonsterView& viewOf(const CombatMonster& monster) const;

    void moveMarker(TargetType type, const CombatMonster& target);

    /// Shows the marker of this type alone, and lets it fade.
    void flashMarker(TargetType type);

    /// Takes both markers off their monsters, and hides them.
    void reattachTargetMarkers();

    /// Beside the monster that missed, clear of its health bar.
    void showEvadedIcon(const CombatMonster& monster);

    /// The view of a survivor going down.
    void keelOver();

private:
    void stackByDepth();
    bool follow(const Touch& touch, CombatMonster* monster);
    const Handle<Image>& markerOf(TargetType type) const;

    Fight& fight_;
    Handle<Group> ground_; ///< Holds everything, in content units.
    Handle<Backdrop> backdrop_;
    GroundLight light_; ///< Of the backdrop, for the monsters' shadows.
    Handle<Image> rangedMarker_;
    Handle<Image> meleeMarker_;
    std::map<int, Handle<MonsterView>> views_; ///< By the monster's id.
    GestureReader gestures_;
    std::shared_ptr<Picture> evadedPicture_; ///< Held so that no miss has to wait for its file.
};

} // namespace duskhold
