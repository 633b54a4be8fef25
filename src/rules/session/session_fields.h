/*
 * Walks the fields of a session's records in a set order, handing each to the visitor by
 * reference. The same walk can therefore read a const record or change a mutable one. Field types
 * differ within a record, so a visitor must accept all of them. Nested records and maps are left
 * to the caller, which visits or loops over them separately.
 */
#pragma once

// The fields of a session under their stored names, listed once for saving, loading and reporting. Each function calls
// `visit(name, field)` for the plain fields of one record, which may be const.

#include "rules/session.h"

namespace duskhold {

// The names are the keys in saved files. After a rename, an older save's value would land in
// unknownFields and the field would keep its default.
void visitTopLevel(auto& session, auto&& visit) {
    visit("slot", session.slot);
    visit("scoreMod", session.scoreMod);
    visit("gameFinished", session.gameFinished);
    visit("daysLeft", session.daysLeft);
    visit("daysPlayed", session.daysPlayed);
    visit("meleeCount", session.meleeCount);
    visit("rangedCount", session.rangedCount);
    visit("supplies", session.supplies);
    visit("explosivesMinor", session.explosivesMinor);
    visit("explosivesMajor", session.explosivesMajor);
    visit("lastMeleeWeapon", session.lastMeleeWeapon);
    visit("lastGunWeapon", session.lastGunWeapon);
    visit("lastExplosiveWeapon", session.lastExplosiveWeapon);
    // Visited even when empty, so the visitor has to deal with an optional that holds nothing.
    visit("foundArea51", session.foundArea51);
}

void visitStats(auto& stats, auto&& visit) {
    visit("highScore", stats.highScore);
    visit("scoreGrade", stats.scoreGrade);
    visit("ending", stats.ending);
    visit("endingID", stats.endingID);
    using enum Skill;
    // This order shows in the character report. In the saved JSON it has no effect, because
    // nlohmann::json keeps object keys sorted.
    for (const Skill skill :
         {Lockpicking, Computers, Engineering, Stealth, Perception, Grappling, Firearms, Melee, Explosives})
        visit(std::string(infoOf(skill).word) + "Success", stats.skillSuccess[skill]);
    visit("enemiesKilled", stats.enemiesKilled);
    visit("defeated", stats.defeated);
    visit("explosivesThrown", stats.explosivesThrown);
    visit("firearmsShot", stats.firearmsShot);
    visit("meleeSwung", stats.meleeSwung);
    visit("wasHit", stats.wasHit);
    visit("explored", stats.explored);
    visit("wandered", stats.wandered);
    visit("trained", stats.trained);
    visit("rested", stats.rested);
    visit("mentalHealthFail", stats.mentalHealthFail);
    visit("mentalHealthSuccess", stats.mentalHealthSuccess);
}

void visitHelpScreens(auto& help, auto&& visit) {
    visit("home", help.home);
    visit("citymap", help.citymap);
    visit("combat", help.combat);
    visit("exploration", help.exploration);
}

// The caps and skills inside the survivor have visitors of their own, since they are stored as
// sub-records.
void visitSurvivor(auto& survivor, auto&& visit) {
    visit("name", survivor.name);
    visit("avatar", survivor.avatar);
    visit("physicalHealth", survivor.physicalHealth);
    visit("mentalHealth", survivor.mentalHealth);
}

void visitMaxes(auto& maxes, auto&& visit) {
    using enum Skill;
    // These keys are built from a skill's label, while visitStats and visitSkills use its word.
    // Changing either text in the skill table therefore changes stored keys too.
    for (const Skill skill :
         {Melee, Firearms, Grappling, Explosives, Computers, Perception, Stealth, Engineering, Lockpicking})
        visit("maxSkill" + std::string(infoOf(skill).label), maxes.maxSkill[skill]);
    visit("maxMasteryLevel", maxes.maxMasteryLevel);
    visit("maxPhysicalLevel", maxes.maxPhysicalLevel);
    visit("maxMentalLevel", maxes.maxMentalLevel);
    visit("maxSuppliesLevel", maxes.maxSuppliesLevel);
}

void visitSkills(auto& skills, auto&& visit) {
    // Follows the order of skillTable, so a skill added to that table is visited without a change
    // here.
    for (const SkillInfo& info : skillTable)
        visit(std::string(info.word), skills[info.skill]);
}

} // namespace duskhold
