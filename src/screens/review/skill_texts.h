#pragma once

#include "rules/session/skills.h"

namespace duskhold {

/// What the mirror has to say about a skill: what it is, and what more of it does in play.
struct SkillText {
    Skill skill;
    std::string_view desc;
    std::string_view hint;
};

/// A heading of the status screen's list, and the skills under it.
struct SkillGroup {
    std::string_view header;
    std::array<SkillText, 3> skills;
};

extern const std::array<SkillGroup, 3> skillGroups;

} // namespace duskhold
