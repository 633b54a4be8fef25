// The part of the changer that moves numbers: days, supplies, health, psyche, explosives, skills and their caps.

#include "base/number.h"
#include "rules/changes/change_words.h"
#include "rules/changes/changer.h"
#include "rules/changes/icon_pictures.h"
#include "rules/outlets.h"
#include "rules/play_state.h"
#include "rules/session.h"
#include "rules/tuning.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace duskhold {

namespace {

/// As much of `amount` as keeps `value` between 0 and `cap`.
double fitted(double amount, double value, double cap) {
    if (value + amount < 0)
        return -value;
    return value + amount > cap ? cap - value : amount;
}

/// Not std::clamp: data can push a cap below 0.
double bounded(double value, double cap) {
    return std::max(0.0, std::min(value, cap));
}

} // namespace

struct Changer::Resource {
    std::string_view word;
    double& value;
    double& cap;
    std::string_view label;
    std::string_view picture;
    std::string_view capPicture;
};

double scaledSupplies(double amount) {
    return std::ceil(amount * (amount < 0 ? supplyLossMultiplier : supplyGainMultiplier));
}

double scaledSkillChange(double amount) {
    return amount > 0 ? std::ceil(amount * skillGainMultiplier) : amount;
}

bool Changer::changeQuantity(std::string_view word, double amount) {
    if (word.starts_with("max") && amount == 0)
        return refuse(fmt::format("makeChange: {}: !WARNING!: Requested cap modifier was 0; doing nothing.",
                                  skillCappedBy(word) ? "maxSkill" : word));

    SessionRecord& record = session();
    Survivor& survivor = record.survivor;
    Maxes& maxes = survivor.maxes;
    const Resource supplies{.word = "supplies",
                            .value = record.supplies,
                            .cap = maxes.maxSuppliesLevel,
                            .label = "Supplies",
                            .picture = suppliesIconPath,
                            .capPicture = suppliesMaxIconPath};
    const Resource health{.word = "physicalHealth",
                          .value = survivor.physicalHealth,
                          .cap = maxes.maxPhysicalLevel,
                          .label = "Physical Health",
                          .picture = heartIconPath,
                          .capPicture = heartMaxIconPath};
    const Resource psyche{.word = "mentalHealth",
                          .value = survivor.mentalHealth,
                          .cap = maxes.maxMentalLevel,
                          .label = "Mental Health",
                          .picture = mentalIconPath,
                          .capPicture = mentalMaxIconPath};

    if (const auto skill = skillNamed(word)) {
        changeBounded(survivor.skills[*skill], maxes.maxSkill[*skill], scaledSkillChange(amount), infoOf(*skill).label,
                      skillIconPath(*skill));
        return true;
    }
    const auto known = changeWordNamed(word);
    if (!known) {
        changeSkillCap(skillCappedBy(word).value(), amount);
        return true;
    }
    switch (*known) {
    case ChangeWord::DaysLeft:
        record.daysLeft += amount;
        addChangeIcon("Days Left", daysIconPath, amount);
        break;
    case ChangeWord::Days:
        record.daysLeft = std::max(0.0, record.daysLeft + amount);
        record.daysPlayed -= amount;
        play_.daysSinceDayCheck -= amount;
        addChangeIcon("Days", daysIconPath, amount);
        break;
    case ChangeWord::DaysFake: addChangeIcon("Days", daysIconPath, amount); break;
    case ChangeWord::Supplies: changeSupplies(amount); break;
    case ChangeWord::PhysicalHealth:
        changeBounded(health.value, health.cap, amount, health.label, health.picture);
        break;
    case ChangeWord::MentalHealth: changeBounded(psyche.value, psyche.cap, amount, psyche.label, psyche.picture); break;
    case ChangeWord::ExplosivesMinor:
        changeBounded(record.explosivesMinor, maxExplosives, amount, "C4", c4IconPath);
        break;
    case ChangeWord::ExplosivesMajor:
        changeBounded(record.explosivesMajor, maxExplosives, amount, "TNT", tntIconPath);
        break;
    case ChangeWord::Bombs: spendBombs(amount); break;
    case ChangeWord::MaxSupplies: changeResourceCap(supplies, amount); break;
    case ChangeWord::MaxPhysical: changeResourceCap(health, amount); break;
    case ChangeWord::MaxMental: changeResourceCap(psyche, amount); break;
    default: // not a quantity: makeChange never sends one here
        break;
    }
    return true;
}

void Changer::changeBounded(double& value, double cap, double amount, std::string_view label,
                            std::string_view picture) {
    const bool hasRoom = (amount > 0 && value < cap) || (amount < 0 && value > 0);
    if (!hasRoom)
        return;
    amount = fitted(amount, value, cap);
    value = bounded(value + amount, cap);
    addChangeIcon(label, picture, amount);
}

void Changer::changeSupplies(double amount) {
    double& supplies = session().supplies;
    const double cap = session().survivor.maxes.maxSuppliesLevel;

    amount = scaledSupplies(amount);
    diagnostics_.print("SupplyGain: modifier after mult is: " + numberText(amount));
    // As with a skill: a gain finds no room above the cap, and must not pull supplies that a preset raised down to it.
    if (amount > 0 && supplies >= cap)
        return;
    amount = fitted(amount, supplies, cap);
    diagnostics_.print(fmt::format("SupplyGain: modifier after max/min bound is: {}, maxCap was: {}",
                                   numberText(amount), numberText(cap)));

    supplies = bounded(supplies + amount, cap);
    if (std::ceil(amount) != 0)
        addChangeIcon("Supplies", suppliesIconPath, std::ceil(amount));
}

void Changer::spendBombs(double amount) {
    if (std::floor(session().explosivesMinor) + amount >= 0)
        changeQuantity("explosivesMinor", amount);
    else if (std::floor(session().explosivesMajor) + amount >= 0)
        changeQuantity("explosivesMajor", amount);
    else if (diagnostics_.isTesting())
        diagnostics_.printAndPop("makeChange:bombs: Didn't have enough of either type of explosive, should have been "
                                 "checked first.\nOnly testers see this message; please report the event's id.");
}

void Changer::changeSkillCap(Skill skill, double amount) {
    Survivor& survivor = session().survivor;
    survivor.maxes.maxSkill[skill] += amount;
    survivor.skills[skill] = std::min(survivor.skills[skill], survivor.maxes.maxSkill[skill]);
    addChangeIcon(fmt::format("{} Cap", infoOf(skill).label), skillMaxIconPath(skill), amount);
    if (maxChangesAlsoChangeCurrent)
        changeQuantity(infoOf(skill).word, amount);
}

void Changer::changeResourceCap(const Resource& resource, double amount) {
    resource.cap += amount;
    addChangeIcon(fmt::format("{} Cap", resource.label), resource.capPicture, amount);
    if (maxChangesAlsoChangeCurrent) {
        changeQuantity(resource.word, amount);
    } else if (resource.value > resource.cap) {
        const double removed = resource.cap - resource.value;
        resource.value = resource.cap;
        addChangeIcon(resource.label, resource.picture, resource.word == "supplies" ? std::ceil(removed) : removed);
    }
}

} // namespace duskhold
