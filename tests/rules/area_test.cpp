/*
 * Exercises how a place hands out its events and how a day of searching it runs. The helpers build
 * a GameData of one location, and Visit sets an Area and an Expedition on top of it. A test then
 * changes flags in the session and reads back event states, the explored percentage, the clock or
 * the dice.
 */
#include "rules/exploration/expedition.h"
#include "rules/exploration/places.h"
#include "rules/rules_fixture.h"

namespace duskhold {
namespace {

using enum EventState;

// A new session has 180 days left, so this condition fails throughout.
const ConditionList impossible{{"HasMinimum", "daysLeft", "999"}};

enum class Kind { Critical, Unique, Wander };

Event eventOf(Kind kind, int id, ConditionList toView = {}, double trig = 0) {
    Event event{{.EID = id, .ConditionToView = std::move(toView)}};
    // A critical event carries both marks, IsU and IsS, and a wandering one neither.
    event.IsU = kind != Kind::Wander;
    event.IsS = kind == Kind::Critical;
    event.Trig = trig;
    event.SEDone = "completed" + std::to_string(id);
    event.SEView = "viewed" + std::to_string(id);
    return event;
}

GameData placeWith(std::vector<Event> events, int id = 7) {
    for (Event& event : events)
        event.LID = id;
    return {.events = events,
            .locations = {
                {.LocationID = id, .ExploredName = "Marina", .UnexploredName = "Masts", .Explored = "marinaExplored"}}};
}

struct Visit : RulesInPlay {
    using RulesInPlay::RulesInPlay;

    // The order of these two matters, as expedition is built from area; front() needs data with a
    // location.
    Area area{rules, rules.data.locations.front()};
    Expedition expedition{rules, random, area, [] {}};
};

TEST(Area, ACriticalEventLocksTheRestAndEachReaderComparesFlagsItsOwnWay) {
    Visit visit(placeWith({eventOf(Kind::Critical, 1), eventOf(Kind::Unique, 2), eventOf(Kind::Unique, 3, impossible),
                           eventOf(Kind::Wander, 4)}));
    Flags& events = visit.session().events;
    // The wandering event gets no state, hence three results for four events. The third is locked,
    // not Hidden, although its condition fails, so the lock is decided first.
    EXPECT_THAT(visit.area.eventStates(""), ElementsAre(Unseen, BehindCritical, BehindCritical));

    // The text "false" is enough for eventStates to call the event Completed and lift the lock,
    // but it adds nothing to the explored share.
    events.set("completed1", "false");
    events.set("viewed2", "true");
    visit.area.updateExploredPercent();
    EXPECT_THAT(visit.area.eventStates(""), ElementsAre(Completed, Seen, Hidden));
    EXPECT_EQ(visit.area.explored(), 0);

    for (const char* flag : {"completed1", "completed2", "completed4"})
        events.set(flag, "true");
    visit.area.updateExploredPercent();
    // Two of three unique events are done, 66.67 cut to 66; the wandering event does not count.
    EXPECT_EQ(visit.area.explored(), 66);
}

TEST(Area, AFlagThatAnOldSaveLacksIsReportedAndStopsThePass) {
    Visit visit(placeWith({eventOf(Kind::Unique, 1), eventOf(Kind::Unique, 2)}));
    visit.session().events = {};
    for (const char* flag : {"completed1", "viewed1", "completed2"})
        visit.session().events.set(flag, false);

    // viewed2 is the absent flag, so the pass stops at the second event with one state given.
    EXPECT_THAT(visit.area.eventStates("assignIcons"), ElementsAre(Unseen));
    EXPECT_THAT(visit.outlets.errors, ElementsAre(HasSubstr("assignIcons: !!!ERROR!!!: SEView is nil")));
}

TEST(Area, OnlyTheSecretLocationCanBePlayedAgain) {
    for (const auto& [id, state] : {std::pair{18, Completed}, {19, Seen}}) {
        RulesInPlay game(placeWith({eventOf(Kind::Unique, 1)}, id));
        game.session().events.set("completed1", "true");
        EXPECT_THAT(Area(game.rules, game.rules.data.locations.front()).eventStates(""), ElementsAre(state));
    }
}

TEST(Expedition, TheClockRunsFromSixToEightAndOnlyItsFirstHourCostsADay) {
    Visit visit(placeWith({}));
    std::string hours;
    while (!visit.expedition.isDayOver()) {
        visit.expedition.beginSearch();
        // std::size counts the terminating zero, so six characters go: the name and one separator.
        hours += visit.expedition.locationLabel().substr(std::size("Masts"));
    }

    EXPECT_EQ(hours, " 7AM 8AM 9AM 10AM 11AM 12PM 1PM 2PM 3PM 4PM 5PM 6PM 7PM 8PM");
    EXPECT_EQ(visit.session().daysPlayed, 1);
    EXPECT_THAT(visit.rules.changer.getIconBuffer(), IsEmpty());
}

TEST(Expedition, AnIconIsFoundUpToItsThresholdAndTheDiceOnlyBelowIt) {
    Visit visit(placeWith({eventOf(Kind::Wander, 1, {}, 10)}));
    // The copy replays the expedition's own draws, so their order must match: a roll to find, a
    // pick from the pool, a roll to wander. One extra draw would part the two streams.
    Random same = visit.random;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        ASSERT_EQ(visit.expedition.rollToFind(visit.rules.data.events[0]), same.between(1, 100) <= 40);
        same.pick(visit.area.wanderPool());
        ASSERT_EQ(visit.expedition.wanderEvent() != nullptr, same.between(1, 100) <= 44);
    }
}

TEST(Expedition, WanderingRedrawsHiddenEventsButGivesUpInTheEnd) {
    Visit some(placeWith({eventOf(Kind::Wander, 1, impossible, 100), eventOf(Kind::Wander, 2, {}, 100)}));
    for (int attempt = 0; attempt < 20; ++attempt)
        ASSERT_EQ(some.expedition.wanderEvent(), &some.rules.data.events[1]);

    Visit none(placeWith({eventOf(Kind::Wander, 1, impossible, 100)}));
    EXPECT_EQ(none.expedition.wanderEvent(), nullptr);
    // A single call counts 201 wanderings before it gives up.
    EXPECT_EQ(none.session().stats.wandered, 201);
}

// Health 1.9 closes a place even to the right vehicle, and a motorcycle does not serve where a
// bicycle is required.
TEST(Places, HealthIsTestedFirstAndThenTheOneVehicleThatAPlaceAsksFor) {
    const struct {
        double health;
        const char* owned;
        Vehicle required;
        Gate gate;
    } cases[]{
        {1.9, "foundBicycle", Vehicle::Bicycle, Gate::PoorHealth},
        {2, "foundBicycle", Vehicle::Bicycle, Gate::Open},
        {50, "foundMotorcycle", Vehicle::Bicycle, Gate::NeedsBicycle},
        {50, "foundBicycle", Vehicle::Motorcycle, Gate::NeedsMotorcycle},
        {50, "foundMotorcycle", Vehicle::Motorcycle, Gate::Open},
        {50, "foundBicycle", Vehicle::None, Gate::Open},
    };
    for (const auto& [health, owned, required, gate] : cases) {
        SessionRecord session{.survivor = {.physicalHealth = health}};
        session.events.set(owned, "true");
        EXPECT_EQ(gateTo(session, {.RequiredVehicle = required}), gate) << health << ' ' << owned;
    }
}

} // namespace
} // namespace duskhold
