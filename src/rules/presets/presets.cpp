/*
 * Moves the current survivor ahead by writing directly into the SessionRecord that the session
 * manager holds. Small helpers pass days, set flags and raise skills, and each preset combines
 * some of them with its own numbers for supplies and explosives. accelerateEarlyGame acts at once,
 * while the two testers' presets hand their changes to messages_.confirm as a callback. A session
 * must be present when the changes run, and nothing here compares a result with the survivor's
 * caps.
 */
#include "rules/presets/presets.h"

#include "rules/flag_names.h"
#include "rules/outlets.h"
#include "rules/presets/preset_flags.h"
#include "rules/session/session_manager.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// Days move from one counter to the other, so their sum stays the same: 180 left and 0 played
// become 160 and 20 after 20 days. There is no floor, so 39 days taken from 30 leave -9.
void passDays(SessionRecord& session, double days) {
    session.daysLeft -= days;
    session.daysPlayed += days;
    session.events.set("knowDaysLeft", true);
}

/// Names that are not flags of this session are skipped.
void setFlags(SessionRecord& session, const std::vector<std::string>& names, std::string_view preset,
              Diagnostics& diagnostics) {
    // Counts the names found in the session, including flags that were already true.
    int count = 0;
    for (const std::string& name : names) {
        // Flags::set would add an unknown name as a new flag, so the name is looked up first.
        if (session.events.contains(name)) {
            session.events.set(name, true);
            ++count;
        }
    }
    diagnostics.print(fmt::format("{}: Set {} events to true...", preset, count));
}

void raiseSkills(SessionRecord& session, double amount) {
    for (double& skill : session.survivor.skills.values)
        skill += amount;
}

// The additive parts of a testers' preset stack: running setEarlyGame twice passes 24 days and
// adds 12 to each skill and 200 supplies.
Confirmation testersWarning(std::string_view whatItDoes) {
    return {.title = "WARNING",
            .caption = fmt::format("WARNING: This is a testers-only function that should only be used "
                                   "ONCE.\n\n{}\n\nProceed to exploration to save the changes.",
                                   whatItDoes),
            .decline = "NOOOOOO!",
            .accept = "Okay just once"};
}

} // namespace

Presets::Presets(SessionManager& sessions, Diagnostics& diagnostics, PlayerMessages& messages)
    : sessions_(sessions), diagnostics_(diagnostics), messages_(messages) {}

void Presets::accelerateEarlyGame() {
    SessionRecord& session = sessions_.session.value();
    passDays(session, 20);
    setFlags(session, skippedGameFlags(), "Accelerating", diagnostics_);
    // Set directly, so it is not part of the printed count.
    session.events.set(flag::foundBed, true);

    // From here on values are replaced, not added to. On a second call only the day counters move
    // further.
    session.supplies = 25;
    session.meleeCount = 12;
    session.rangedCount = 18;
    session.lastMeleeWeapon = MeleeWeapon::BaseballBat;
    session.explosivesMinor = 8;
    session.explosivesMajor = 1;
    session.locations["apartmentRoomExplored"] = 60;
    session.locations["apartmentBuildingExplored"] = 80;
    session.locations["parkingGarageExplored"] = 50;
    session.locations["room106Explored"] = 50;

    Survivor& survivor = session.survivor;
    survivor.physicalHealth = 60;
    survivor.mentalHealth = 45;
    survivor.maxes.maxMentalLevel = 95;
    survivor.skills = PerSkill::of({.melee = 43,
                                    .firearms = 49,
                                    .grappling = 12,
                                    .lockpicking = 14,
                                    .explosives = 17,
                                    .engineering = 12,
                                    .perception = 16,
                                    .computers = 10,
                                    .stealth = 18});
}

void Presets::setEarlyGame() {
    const Confirmation warning =
        testersWarning("Once used, it will complete the bare bones early game areas. The baseball bat, early training "
                       "opportunities and home improvements were found, and a survivor was saved.");
    // The session is fetched inside the callback, so the record changed is the one held when the
    // callback runs. The callback captures this, so the Presets object must still exist then.
    messages_.confirm(warning, [this] {
        SessionRecord& session = sessions_.session.value();
        passDays(session, 12);
        setFlags(session, earlyGameFlags(), "setEarlyGame", diagnostics_);
        raiseSkills(session, 6);
        // Supplies are added to what is there, 10 becoming 110, but the explosives below are
        // overwritten.
        session.supplies += 100;
        session.explosivesMinor = 5;
        session.explosivesMajor = 3;
    });
}

void Presets::setMidGame() {
    const Confirmation warning = testersWarning(
        "Once used, it will complete the bare bones early AND mid game areas. Baseball bat and Shotgun found, and then "
        "brute forced to Police Station to find Motorcycle.  All locations from Downtown located.  Minimal training.");
    messages_.confirm(warning, [this] {
        SessionRecord& session = sessions_.session.value();
        passDays(session, 39);
        setFlags(session, midGameFlags(), "setMidGame", diagnostics_);
        raiseSkills(session, 10);
        // Must follow raiseSkills: melee and firearms end at exactly 45, where the other order
        // would give 55. The other skills keep their gain of 10.
        session.survivor.skills[Skill::Melee] = 45;
        session.survivor.skills[Skill::Firearms] = 45;
        session.supplies += 103;
        session.explosivesMinor = 10;
        session.explosivesMajor = 5;
    });
}

} // namespace duskhold
