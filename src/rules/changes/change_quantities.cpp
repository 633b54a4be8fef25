// The part of the changer that moves numbers: days, supplies, health, psyche, explosives, skills and their caps.

#include "base/number.h"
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
    // A value of 3 and an amount of -8 give -3, which lands on 0.
    if (value + amount < 0)
        return -value;
    // A value of 95 under a cap of 100 takes only 5 of an amount of 10.
    return value + amount > cap ? cap - value : amount;
}

/// Not std::clamp: data can push a cap below 0.
double bounded(double value, double cap) {
    // The lower bound is applied last so that 0 wins: a value of 5 with a cap of -2 becomes -2,
    // then 0.
    return std::max(0.0, std::min(value, cap));
}

} // namespace

/// The fields and pictures of a quantity whose cap can move.
struct Changer::Stock {
    Quantity quantity;
    // Value and cap are references into the session, so writing through even a const Stock changes
    // the record itself. Use a Stock at once and do not keep it.
    double& value;
    double& cap;
    std::string_view label;
    std::string_view picture;
    std::string_view capPicture;
};

double scaledSupplies(double amount) {
    return std::ceil(amount * (amount < 0 ? supplyLossMultiplier : supplyGainMultiplier));
}

// Losses pass through unscaled and unrounded. With gains doubled, 1.2 becomes 2.4 and then 3,
// while -1.2 stays -1.2.
double scaledSkillChange(double amount) {
    return amount > 0 ? std::ceil(amount * skillGainMultiplier) : amount;
}

Changer::Stock Changer::stockOf(Resource resource) {
    SessionRecord& record = session();
    Survivor& survivor = record.survivor;
    Maxes& maxes = survivor.maxes;
    switch (resource) {
    case Resource::Supplies:
        return {.quantity = Quantity::Supplies,
                .value = record.supplies,
                .cap = maxes.maxSuppliesLevel,
                .label = "Supplies",
                .picture = suppliesIconPath,
                .capPicture = suppliesMaxIconPath};
    case Resource::PhysicalHealth:
        return {.quantity = Quantity::PhysicalHealth,
                .value = survivor.physicalHealth,
                .cap = maxes.maxPhysicalLevel,
                .label = "Physical Health",
                .picture = heartIconPath,
                .capPicture = heartMaxIconPath};
    // Leaves the switch for the return below, so that the function ends in a return on every path.
    case Resource::MentalHealth: break;
    }
    return {.quantity = Quantity::MentalHealth,
            .value = survivor.mentalHealth,
            .cap = maxes.maxMentalLevel,
            .label = "Mental Health",
            .picture = mentalIconPath,
            .capPicture = mentalMaxIconPath};
}

// Expects the unscaled amount, since supplies are scaled further down, in changeSupplies. Passing
// an amount that is already scaled would multiply it twice.
void Changer::changeQuantity(Quantity quantity, double amount) {
    SessionRecord& record = session();
    const auto changeStock = [&](Resource resource) {
        const Stock stock = stockOf(resource);
        changeBounded(stock.value, stock.cap, amount, stock.label, stock.picture);
    };
    switch (quantity) {
    case Quantity::DaysLeft:
        // Moves the deadline alone: the days played and the day check stay as they are, and there
        // is no floor at 0.
        record.daysLeft += amount;
        addChangeIcon("Days Left", daysIconPath, amount);
        break;
    case Quantity::Days:
        // A negative amount is time passing, hence the opposite signs: -1 with 10 days left and 4
        // played gives 9 and 5. Only the days left stop at 0; the two counters take the full
        // amount.
        record.daysLeft = std::max(0.0, record.daysLeft + amount);
        record.daysPlayed -= amount;
        play_.daysSinceDayCheck -= amount;
        addChangeIcon("Days", daysIconPath, amount);
        break;
    case Quantity::DaysFake: addChangeIcon("Days", daysIconPath, amount); break;
    case Quantity::Supplies: changeSupplies(amount); break;
    case Quantity::PhysicalHealth: changeStock(Resource::PhysicalHealth); break;
    case Quantity::MentalHealth: changeStock(Resource::MentalHealth); break;
    case Quantity::ExplosivesMinor:
        changeBounded(record.explosivesMinor, maxExplosives, amount, "C4", c4IconPath);
        break;
    case Quantity::ExplosivesMajor:
        changeBounded(record.explosivesMajor, maxExplosives, amount, "TNT", tntIconPath);
        break;
    case Quantity::Bombs: spendBombs(amount); break;
    }
}

void Changer::changeSkill(Skill skill, double amount) {
    Survivor& survivor = session().survivor;
    // Scaled before it is fitted: a gain of 1 doubles to 2, but a skill of 9 under a cap of 10
    // takes, and shows, only 1.
    changeBounded(survivor.skills[skill], survivor.maxes.maxSkill[skill], scaledSkillChange(amount),
                  infoOf(skill).label, skillIconPath(skill));
}

bool Changer::changeCap(const Cap& cap, std::string_view item, double amount) {
    const Skill* skill = std::get_if<Skill>(&cap.of);
    // A cap change of 0 is refused with a message, unlike a quantity or skill change of 0, which
    // makeChange accepts.
    if (amount == 0)
        return refuse(fmt::format("makeChange: {}: !WARNING!: Requested cap modifier was 0; doing nothing.",
                                  skill ? "maxSkill" : item));
    if (skill)
        changeSkillCap(*skill, amount);
    else
        changeResourceCap(std::get<Resource>(cap.of), amount);
    return true;
}

void Changer::changeBounded(double& value, double cap, double amount, std::string_view label,
                            std::string_view picture) {
    // At or above the cap a gain does nothing, and neither does a loss at 0 or an amount of 0. No
    // icon is added then.
    const bool hasRoom = (amount > 0 && value < cap) || (amount < 0 && value > 0);
    if (!hasRoom)
        return;
    // Fitted before the icon is made, so that the player sees what was gained or lost, not what
    // was asked for.
    amount = fitted(amount, value, cap);
    // The bound still matters when the cap is negative: a value of 5, a cap of -2 and a loss of 1
    // are fitted to -7, and the sum of -2 is lifted to 0.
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
    // A fitted amount can be a fraction: 99.5 under a cap of 100 gains 0.5 and shows 1, while
    // losing the last 0.4 rounds to 0 and shows nothing.
    if (std::ceil(amount) != 0)
        addChangeIcon("Supplies", suppliesIconPath, std::ceil(amount));
}

// Takes the whole amount from one kind and never splits it. Fractions do not count as a usable
// piece: with 1.5 C4, spending 2 tests 1 - 2 and moves on to TNT. If neither kind suffices,
// nothing is spent.
void Changer::spendBombs(double amount) {
    if (std::floor(session().explosivesMinor) + amount >= 0)
        changeQuantity(Quantity::ExplosivesMinor, amount);
    else if (std::floor(session().explosivesMajor) + amount >= 0)
        changeQuantity(Quantity::ExplosivesMajor, amount);
    else if (diagnostics_.isTesting())
        diagnostics_.printAndPop("makeChange:bombs: Didn't have enough of either type of explosive, should have been "
                                 "checked first.\nOnly testers see this message; please report the event's id.");
}

void Changer::changeSkillCap(Skill skill, double amount) {
    Survivor& survivor = session().survivor;
    // The cap moves first, because the calls below measure against it. A skill of 10 at a cap of
    // 10 has no room for a gain until the cap is 12.
    survivor.maxes.maxSkill[skill] += amount;
    survivor.skills[skill] = std::min(survivor.skills[skill], survivor.maxes.maxSkill[skill]);
    addChangeIcon(fmt::format("{} Cap", infoOf(skill).label), skillMaxIconPath(skill), amount);
    if (maxChangesAlsoChangeCurrent)
        changeSkill(skill, amount);
}

void Changer::changeResourceCap(Resource resource, double amount) {
    const Stock stock = stockOf(resource);
    stock.cap += amount;
    addChangeIcon(fmt::format("{} Cap", stock.label), stock.capPicture, amount);
    if (maxChangesAlsoChangeCurrent) {
        // Goes back through changeQuantity, so supplies are scaled here as in any other change.
        changeQuantity(stock.quantity, amount);
    } else if (stock.value > stock.cap) {
        // Taken before the value is overwritten: a value of 100 over a new cap of 80 gives -20 for
        // the icon.
        const double removed = stock.cap - stock.value;
        stock.value = stock.cap;
        // Supplies are shown in whole units, as every change of them is.
        addChangeIcon(stock.label, stock.picture, resource == Resource::Supplies ? std::ceil(removed) : removed);
    }
}

} // namespace duskhold
