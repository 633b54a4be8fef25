#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Text;
struct AttackRoll;

/// The large words of a fight. Each removes itself when it has faded.
class FightNotices : public Group {
public:
    using Group::Group;

    /// "Hit" or "Miss", hanging from the point, or as near it as the screen's edge and the other notices allow.
    void showAttackText(const AttackRoll& roll, Point point);

    void showOutOfRange();

    /// Blinks "Reloading" for as long as the gun is locked.
    void showReloading(Millis lock);

private:
    Handle<Text> addNotice(std::string words, Color color, double shadow);
};

} // namespace duskhold
