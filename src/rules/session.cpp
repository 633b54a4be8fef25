/*
 * Adds 5 for each named gear flag of the skill that is set: two set flags give 10.
 */
#include "rules/session.h"

namespace duskhold {

double skillItemBonuses(const SessionRecord& session, Skill skill) {
    constexpr double bonusPerItem = 5;
    double bonus = 0;
    for (const std::string_view flag : infoOf(skill).gear)
        if (!flag.empty() && session.events.isSet(flag))
            bonus += bonusPerItem;
    return bonus;
}

} // namespace duskhold
