/*
 * Prices what may happen in units where a day is worth 10. An event is worth its best offered
 * choice, a choice the average of its success and failure lists weighted by the odds, a list the
 * sum of its records, and a record what the first matching rule says. The route and the session
 * are read afresh on each call, so the same record loses its worth once its flag is set.
 */
#include "player/plan/appraiser.h"

#include "base/number.h"
#include "rules/changes/changer.h"

#include <algorithm>

namespace duskhold::player {
namespace {

// With a day at 10, a route step comes to 40, an opened place to 25, a wrong ending to -10000, a
// lost fight to -40 and a point of health to a third.
constexpr double stepOnTheRoute = 4 * worthOfADay;
constexpr double openingAPlace = 2.5 * worthOfADay;
constexpr double wrongEnding = -1000 * worthOfADay;
constexpr double beingBeaten = -4 * worthOfADay;
constexpr double pointOfHealth = worthOfADay / 30;

/// By the start of its name.
constexpr std::pair<std::string_view, double> flagWorth[]{
    {"foundBaseballBat", 30}, {"foundKatana", 40}, {"foundAssaultRifle", 30}, {"found", 14},
    {"scorePenalty", -25},    {"scoreBonus", 3},   {"completed", 2},
};

/// For each unit.
constexpr std::pair<std::string_view, double> quantityWorth[]{
    {"days", 2},  {"daysLeft", 2},        {"maxPhysical", 2},     {"maxMental", 0.5},
    {"bombs", 1}, {"explosivesMinor", 1}, {"explosivesMajor", 3},
};

} // namespace

double Appraiser::worthOf(const Choice& choice) const {
    const Encounter& record = choice.record();
    const Prospect prospect = odds_.of(choice);
    const int place = choice.event->LID;
    const double opening = choice.event->IsS && !record.ChangeOnSuccess.empty() ? openingAPlace : 0;
    // The opening is earned only on success, while wounds are paid either way. With a chance of
    // 0.5, a success list worth 14, no failure changes, 6 wounds and 0.5 for a lost fight, this
    // gives 7 - 2 - 20 = -15.
    return prospect.chance * (worthOf(record.ChangeOnSuccess, place) + opening) +
           (1 - prospect.chance) * worthOf(record.ChangeOnFailure, place) - prospect.wounds * pointOfHealth +
           prospect.fightLost * beingBeaten;
}

double Appraiser::worthOf(const Event& event) const {
    // Also the answer for an event that offers nothing, which drags down any average or maximum it
    // enters.
    double best = wrongEnding;
    for (const Choice& choice : odds_.offered(event))
        best = std::max(best, worthOf(choice));
    return best;
}

bool Appraiser::advances(const Choice& choice) const {
    return std::ranges::any_of(choice.record().ChangeOnSuccess,
                               [this](const ChangeRecord& record) { return isOnRoute(record); });
}

double Appraiser::worthOf(const ChangeList& changes, int locationID) const {
    double sum = 0;
    for (const ChangeRecord& record : changes)
        sum += worthOf(record, locationID);
    return sum;
}

double Appraiser::worthOf(const ChangeRecord& record, int locationID) const {
    const auto& [item, change, word] = record;
    // Must come before the EndGame test, or the ending that the route aims for would be priced as
    // a wrong one.
    if (isOnRoute(record))
        return stepOnTheRoute;
    if (item == "EndGame")
        return wrongEnding;
    if (item == "ByTemplate" || item == "ByDifficulty")
        return -odds_.fights().wounds(item, change.text(), locationID) * pointOfHealth;
    if (change.isSet())
        return worthOfFlag(item);

    const Survivor& survivor = session_.survivor;
    const double amount = change.number().value_or(0);
    // Healing counts only up to the cap: 30 points at 90 of 100 are worth 10 / 3. A loss is
    // negative and so counts in full.
    if (item == "physicalHealth")
        return std::min(amount, survivor.maxes.maxPhysicalLevel - survivor.physicalHealth) * pointOfHealth;
    if (item == "mentalHealth")
        return std::min(amount, survivor.maxes.maxMentalLevel - survivor.mentalHealth) * pointOfHealth;
    // A unit is worth 1.25 on an empty shelf and 0.5 with 30 in stock.
    if (item == "supplies") // The emptier the shelf, the dearer.
        return scaledSupplies(amount) * 25 / (20 + session_.supplies);
    if (const auto skill = skillNamed(item))
        return scaledSkillChange(amount) * worthOfAPoint(*skill);
    for (const auto& [word, worth] : quantityWorth)
        if (word == item)
            return amount * worth;
    return 0;
}

double Appraiser::worthOfFlag(const std::string& flag) const {
    // The first matching prefix decides, so longer names must stand before the plain "found" in
    // the table: "foundKatana" gives 40, not 14. A flag already set is worth nothing, penalties
    // included.
    for (const auto& [start, worth] : flagWorth)
        if (flag.starts_with(start))
            return session_.events.isSet(flag) ? 0 : worth;
    return 0;
}

double Appraiser::worthOfAPoint(Skill skill) const {
    // A point is worth 5 until the route's level is reached; after that 2 for a skill whose first
    // gear entry is empty, and 1 for the others.
    if (session_.survivor.skills[skill] < route_.levels[skill])
        return worthOfADay / 2;
    return infoOf(skill).gear[0].empty() ? worthOfADay / 5 : worthOfADay / 10;
}

bool Appraiser::isOnRoute(const ChangeRecord& record) const {
    if (record.item == "EndGame")
        return route_.flags.contains(endingFlag(parseWholeNumber(record.change.text()).value()));
    return route_.flags.contains(record.item) && !session_.events.isSet(record.item);
}

} // namespace duskhold::player
