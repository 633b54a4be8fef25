/*
 * Runs the clock of an exploration day on rules_.play.searchTicks, and rolls for what a search
 * finds. A count of 0 means that no search has been made, so the first beginSearch pays for the
 * day, and endExplorationDay does nothing without one. Winding the count back to 0 is what makes
 * the next day cost again.
 */
#include "rules/exploration/expedition.h"

#include "base/random.h"
#include "rules/exploration/places.h"
#include "rules/rules.h"
#include "rules/tuning.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

constexpr int firstHour = 6;
constexpr double searchBonus = 30;
constexpr double wanderBonus = 35;

/// Without a bound, a pool of sure finds that are all hidden would be drawn from for ever.
constexpr int maxWanderRedraws = 200;

} // namespace

Expedition::Expedition(Rules& rules, Random& random, Area& area, std::function<void()> saveGame)
    : rules_(rules), random_(random), area_(area), saveGame_(std::move(saveGame)) {}

std::string Expedition::locationLabel() const {
    // The count is 1 in the first search, which reads 7AM; 6 gives hour 12, shown as 12PM, and 7
    // gives 1PM.
    const int hour = firstHour + rules_.play.searchTicks;
    return fmt::format("{}: {}{}", knownName(session(), area_.location()), (hour - 1) % 12 + 1,
                       hour < 12 ? "AM" : "PM");
}

bool Expedition::isInPoorHealth() const {
    return session().survivor.physicalHealth <= 1 || session().survivor.mentalHealth <= 1;
}

bool Expedition::hasSearchesLeft() const {
    return rules_.play.searchTicks < maxSearchTicks;
}

void Expedition::beginSearch() {
    if (++rules_.play.searchTicks == 1) {
        rules_.changer.makeChange({"days", -1});
        // The player is shown the cost at dusk, not in the first result.
        rules_.changer.clearBuffer();
    }
}

// With a Trig of 20, rolls of 1 to 50 succeed.
bool Expedition::rollToFind(const Event& event) {
    return random_.between(1, 100) <= event.Trig + searchBonus;
}

const Event* Expedition::wanderEvent() {
    for (int redraws = 0; redraws <= maxWanderRedraws; ++redraws) {
        const Event* event = random_.pick(area_.wanderPool());
        ++session().stats.wandered;
        // A miss ends the search at once; only a hit on a hidden event leads to another draw. With
        // a Trig of 20, rolls of 1 to 54 hit.
        if (random_.between(1, 100) >= event->Trig + wanderBonus)
            return nullptr;
        if (rules_.checker.passesViewConditions(event->ConditionToView))
            return event;
    }
    return nullptr;
}

bool Expedition::isDayOver() const {
    return !hasSearchesLeft() || area_.explored() == 100;
}

bool Expedition::endExplorationDay() {
    if (rules_.play.searchTicks == 0)
        return false;
    // Comes before the save, so that saveGame_ runs with the new percentage already in the
    // session.
    area_.updateExploredPercent();
    saveGame_();
    rules_.play.searchTicks = 0;
    return rules_.dayChecker.checkDay(session().daysPlayed);
}

SessionRecord& Expedition::session() const {
    return rules_.sessionManager.session.value();
}

} // namespace duskhold
