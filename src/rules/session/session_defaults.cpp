/*
 * Builds whole session records from a SessionLayout, giving each location key a percentage and
 * each flag a value. A new survivor takes everything else from the record's default member values.
 * The testers' survivor overrides many of those, and the drawn variant starts from that record and
 * replaces part of its numbers.
 */
#include "rules/session/session_defaults.h"

#include "base/random.h"

namespace duskhold {

SessionRecord freshSession(const SessionLayout& layout) {
    SessionRecord session;
    for (const std::string& key : layout.locationKeys)
        session.locations[key] = 0;
    for (const std::string& flag : layout.flags)
        session.events.set(flag, false);
    return session;
}

SessionRecord testersSession(const SessionLayout& layout) {
    // Matched to locationKeys by position, so inserting a key shifts the shares of those after it.
    // The fifteenth key onwards gets a draw.
    constexpr std::array firstLocations{51, 21, 94, 87, 51, 64, 37, 37, 70, 46, 23, 57, 59, 98};
    // A local generator with a constant argument, so these draws leave the game's own generator
    // alone.
    Random fixedDraws(68);

    // Fields not named here keep their defaults, so daysLeft stays 180 although 68 days are
    // played.
    SessionRecord session{.slot = 3, .daysPlayed = 68, .supplies = 173, .explosivesMinor = 42, .explosivesMajor = 47};
    for (std::size_t i = 0; i < layout.locationKeys.size(); ++i)
        session.locations[layout.locationKeys[i]] =
            i < firstLocations.size() ? firstLocations[i] : fixedDraws.between(0, 100);

    // Set by name, so it holds true even if the layout does not list it.
    session.events.set("knowDaysLeft", true);
    for (const std::string& flag : layout.flags)
        session.events.set(flag, true);

    session.survivor.physicalHealth = 100;
    session.survivor.mentalHealth = 74;
    session.survivor.skills = PerSkill::of({.melee = 25,
                                            .firearms = 25,
                                            .grappling = 25,
                                            .lockpicking = 61,
                                            .explosives = 25,
                                            .engineering = 48,
                                            .perception = 83,
                                            .computers = 39,
                                            .stealth = 56});
    return session;
}

SessionRecord drawTestersSession(const SessionLayout& layout, Random& random) {
    SessionRecord session = testersSession(layout);
    // The order of the draws decides which number each field gets from a given generator state.
    // Slot, flags, physical health and the four skills at 25 are not redrawn.
    session.daysPlayed = random.between(0, 100);
    session.supplies = random.between(0, 200);
    session.explosivesMinor = random.between(0, 100);
    session.explosivesMajor = random.between(0, 100);
    for (const std::string& key : layout.locationKeys)
        session.locations[key] = random.between(0, 100);
    session.survivor.mentalHealth = random.between(0, 100);
    using enum Skill;
    for (const Skill skill : {Lockpicking, Engineering, Perception, Computers, Stealth})
        session.survivor.skills[skill] = random.between(0, 100);
    return session;
}

} // namespace duskhold
