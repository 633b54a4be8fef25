#pragma once

#include "combat/explosives.h"
#include "engine/display/group.h"

namespace duskhold {

/// In debug mode, draws and logs where each throw could have landed and whom its blast reached. The drawings stay
/// until the group is cleared.
class ExplosiveDebug : public Group {
public:
    ExplosiveDebug(Engine& engine, const Fight& fight) : Group(engine), fight_(fight) {}

    void drawToss(const Toss& toss);
    void drawBlast(const Toss& toss, const BlastReport& blast);

private:
    void drawEllipse(Point center, double radius, Color color);
    void drawHarm(Point blast, Point victim, double damage);

    const Fight& fight_;
};

} // namespace duskhold
