#include "player/plan/planner.h"

#include "rules/flag_names.h"
#include "rules/rules.h"

#include <algorithm>

namespace duskhold::player {
namespace {

// As shares of the caps of health and psyche, whichever is lower.
constexpr double goHomeBelow = 0.2;
constexpr double restBelow = 0.45;
constexpr double restUntil = 0.8;

/// The share of all the survivor's health that a fight on the route may be expected to cost.
constexpr double trainForFightsAbove = 0.65;

/// Less than this is not worth an hour.
constexpr double worthOfAnHour = 0.5;

/// Kept back from training, for ammunition.
constexpr double suppliesInReserve = 8;

/// With more than this on the shelf, a person goes home early rather than roll the dice until dusk.
constexpr double suppliesToForageBelow = 30;

double fitness(const Survivor& survivor) {
    return std::min(survivor.physicalHealth / survivor.maxes.maxPhysicalLevel,
                    survivor.mentalHealth / survivor.maxes.maxMentalLevel);
}

std::optional<double> changeIn(const TrainingOpportunity& training, std::string_view item) {
    const auto record = std::ranges::find(training.ChangeOnSuccess, item, &ChangeRecord::item);
    return record == training.ChangeOnSuccess.end() ? std::nullopt : record->change.number();
}

/// The fighting skills, with the one that lags most in front. The swing matters most.
std::vector<std::string> fightingSkills(const Survivor& survivor) {
    std::vector<std::pair<double, Skill>> skills{{0, Skill::Melee}, {10, Skill::Firearms}, {10, Skill::Grappling}};
    std::ranges::sort(skills, {}, [&](const auto& skill) { return skill.first + survivor.skills[skill.second]; });
    std::vector<std::string> words;
    for (const auto& [handicap, skill] : skills)
        words.emplace_back(infoOf(skill).word);
    return words;
}

} // namespace

Planner::Planner(const Rules& rules, int ending, Style style)
    : session_(rules.sessionManager.session.value()), searchTicks_(rules.play.searchTicks), style_(style),
      atlas_(rules.data), route_(findRoute(atlas_, session_, ending)), odds_(atlas_, session_, rules.diagnostics),
      appraiser_(session_, route_, odds_) {}

DayPlan Planner::planDay() {
    gamble_.reset();
    if (!session_.events.isSet(flag::canViewRest))
        return {.location = &atlas_.data.locations.front()};
    return style_ == Style::Homebody || needsRest() ? DayPlan{} : decide();
}

DayPlan Planner::decide() {
    if (const Location* location = bestPlace(&Planner::promiseOf, worthOfADay))
        return {.location = location};

    const std::vector<Choice> steps = openSteps();
    for (const std::string& item :
         style_ == Style::Untrained || style_ == Style::Newcomer ? std::vector<std::string>() : weaknesses(steps)) {
        if (const TrainingOpportunity* training = trainingFor(item)) {
            const double price = -scaledSupplies(changeIn(*training, "supplies").value_or(0));
            if (price <= 0 || session_.supplies >= price + suppliesInReserve)
                return {.training = training};
            return {.location = bestPlace(&Planner::worthOfWandering, 0)};
        }
    }

    if (fitness(session_.survivor) < 1)
        return {};
    if (session_.supplies < suppliesToForageBelow)
        return {.location = bestPlace(&Planner::worthOfWandering, 0)};
    for (const Choice& step : steps)
        if (odds_.of(step).chance > (gamble_ ? odds_.of(*gamble_).chance : 0))
            gamble_ = step;
    return {.location = gamble_ ? atlas_.data.findLocation(gamble_->event->LID)
                                : bestPlace(&Planner::promiseOf, worthOfAnHour)};
}

std::optional<const Event*> Planner::nextSearch(const Location& location) {
    if (searchTicks_ > 0 && fitness(session_.survivor) < goHomeBelow)
        return std::nullopt;

    const Event* best = nullptr;
    double bestWorth = worthOfAnHour;
    for (const Event* event : odds_.openEvents(location)) {
        if (gamble_ && gamble_->event == event)
            return event;
        if (const double worth = appraiser_.worthOf(*event); worth >= bestWorth)
            std::tie(best, bestWorth) = std::pair(event, worth);
    }
    // A day that was meant for foraging starts with a wander, however lean the pickings.
    if (best || searchTicks_ == 0)
        return best;
    if (session_.supplies < suppliesToForageBelow && worthOfWandering(location) >= worthOfAnHour)
        return nullptr;
    return std::nullopt;
}

Choice Planner::choose(const Event& event) {
    if (gamble_ && gamble_->event == &event)
        return *gamble_;
    return std::ranges::max(odds_.offered(event), {}, [this](const Choice& each) { return appraiser_.worthOf(each); });
}

bool Planner::needsRest() {
    return recovering_ = fitness(session_.survivor) < (recovering_ ? restUntil : restBelow);
}

double Planner::promiseOf(const Location& location) {
    double sum = 0;
    for (const Event* event : odds_.openEvents(location))
        if (const double worth = appraiser_.worthOf(*event); worth >= worthOfAnHour)
            sum += worth;
    return sum;
}

double Planner::worthOfWandering(const Location& location) {
    const std::vector<const Event*> pool = odds_.wanderPool(location);
    double sum = 0;
    for (const Event* event : pool)
        sum += appraiser_.worthOf(*event);
    return pool.empty() ? -worthOfADay : sum / static_cast<double>(pool.size());
}

/// Null when no place is worth that much.
const Location* Planner::bestPlace(double (Planner::*worth)(const Location&), double atLeast) {
    const Location* best = nullptr;
    for (const Location& location : atlas_.data.locations)
        if (odds_.canVisit(location))
            if (const double value = (this->*worth)(location); value >= atLeast)
                std::tie(best, atLeast) = std::pair(&location, value);
    return best;
}

/// The choices on offer today that would advance the route.
std::vector<Choice> Planner::openSteps() {
    std::vector<Choice> steps;
    for (const Location& location : atlas_.data.locations)
        if (odds_.canVisit(location))
            for (const Event* event : odds_.openEvents(location))
                std::ranges::copy_if(odds_.offered(*event), std::back_inserter(steps),
                                     [this](const Choice& choice) { return appraiser_.advances(choice); });
    return steps;
}

/// What the survivor lacks for the steps, minimums first, since there is no other way past those.
std::vector<std::string> Planner::weaknesses(const std::vector<Choice>& steps) {
    std::vector<std::string> minimums, fights, challenges;
    for (const Choice& step : steps) {
        for (const ConditionRecord& condition : step.record().ConditionToSucceed) {
            if (condition.CTyp == "HasMinimum" && odds_.shortfall(condition) > 0)
                minimums.push_back(condition.CItm);
            else if (condition.CTyp == "ChallengeSkill" && odds_.shortfall(condition) > 0)
                challenges.push_back(condition.CItm);
            else if (condition.CTyp == "PassesCombat" &&
                     odds_.fights().wounds(condition.CItm, condition.CVal, step.event->LID) >
                         trainForFightsAbove * session_.survivor.maxes.maxPhysicalLevel)
                fights = fightingSkills(session_.survivor);
        }
    }
    minimums.insert(minimums.end(), fights.begin(), fights.end());
    minimums.insert(minimums.end(), challenges.begin(), challenges.end());
    return minimums;
}

/// The one found that yields most of it. Null also when there is no more to learn.
const TrainingOpportunity* Planner::trainingFor(const std::string& item) const {
    const Survivor& survivor = session_.survivor;
    if (const auto skill = skillNamed(item); skill && survivor.skills[*skill] >= survivor.maxes.maxSkill[*skill])
        return nullptr;

    const TrainingOpportunity* best = nullptr;
    for (const TrainingOpportunity& training : atlas_.data.trainingOpportunities)
        if (session_.events.isSet(training.Found) &&
            changeIn(training, item) > (best ? changeIn(*best, item) : std::nullopt))
            best = &training;
    return best;
}

} // namespace duskhold::player
