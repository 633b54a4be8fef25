/*
 * Plays a game as a chain of sittings, each with a Driver of its own on the same documents folder,
 * until one of them reports that it is finished. A sitting loops over looking, noting what
 * changed, checking whether to stop, and making one move. The Diary outlives the sittings and
 * carries the restart count, the tallies and the last session from one to the next.
 */
#include "player/playthrough.h"

#include "base/random.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "player/hands/errands.h"
#include "player/hands/fighter.h"
#include "player/hands/front_door.h"
#include "player/hands/tapper.h"
#include "rules/rules.h"

#include <fmt/core.h>

#include <utility>

namespace duskhold::player {
namespace {

/// A player who makes this many moves without a day passing is stuck.
int patienceOf(Style style) {
    return style == Style::Tapper ? 50'000 : 200;
}

// Compared exactly, without tolerance, so these values must come back from a save just as they
// were.
bool holdsSameProgress(const SessionRecord& a, const SessionRecord& b) {
    return a.daysPlayed == b.daysPlayed && a.daysLeft == b.daysLeft && a.supplies == b.supplies &&
           a.survivor == b.survivor && a.locations == b.locations;
}

/// One run of the game, from its start until the player quits or reaches an ending.
class Sitting {
public:
    // Each restart gets its own stream of chance that can be repeated: seed 7 after two restarts
    // gives 7002.
    Sitting(const Brief& brief, Diary& diary)
        : brief_(brief), diary_(diary), random_(brief.seed * 1000 + static_cast<std::uint64_t>(diary.restarts)),
          driver_({.documents = brief.documents,
                   .assets = brief.assets,
                   .seed = random_.between(1, 1'000'000'000),
                   .log = [](std::string_view) {}}),
          hands_(driver_), rules_(driver_.game().rules) {}

    /// True at an ending.
    bool play() {
        enter();
        const double quittingDay = session().daysPlayed + brief_.daysBetweenRestarts;
        for (;;) {
            const Sight sight = look();
            // Both notes come before the checks below, which rely on the fights and the day they
            // record.
            noteFight(sight);
            noteDusk(sight);
            // Enough fights also count as finished, or playThrough would start another sitting.
            if (brief_.fightsToPlay > 0 && diary_.fights.size() >= brief_.fightsToPlay) {
                diary_.last = session();
                return true;
            }
            const bool ended = sight.scene == "scene_ending";
            // The quitting day may pass elsewhere; the sitting then goes on until the player is
            // home. The session kept here is what the next sitting compares its own with.
            if (ended || (sight.scene == "scene_home" && today_ >= quittingDay)) {
                diary_.last = session();
                return ended;
            }
            if (++movesToday_ > patienceOf(brief_.style))
                throw GameFault(fmt::format("stuck on day {}", today_), sight);
            move(sight);
        }
    }

private:
    const SessionRecord& session() const { return rules_.sessionManager.session.value(); }

    void enter() {
        const bool isNew = diary_.restarts == 0;
        passTitle(hands_);
        if (isNew)
            createSurvivor(hands_, brief_.slot);
        enterSlot(hands_, brief_.slot, isNew && brief_.skipEarlyGame);
        if (!isNew && !holdsSameProgress(session(), diary_.last))
            throw GameFault("progress lost over a restart", hands_.glance());
        today_ = session().daysPlayed;
        errands_.emplace(hands_, rules_, brief_.ending, brief_.style);
    }

    Sight look() {
        const Scenes& scenes = driver_.game().engine.scenes();
        for (;;) {
            if (!driver_.waitUntil([&] { return !scenes.changing(); }))
                throw GameFault("a transition without an end", hands_.glance());
            // A transition may have begun during the look, which makes the sight stale, so it is
            // taken again.
            if (Sight sight = hands_.look(); !scenes.changing())
                return sight;
        }
    }

    void move(const Sight& sight) {
        // The slot screen comes first, so that even a Tapper returns to its own slot. Tapper comes
        // before combat because it taps at random there too.
        if (sight.scene == "scene_play")
            enterSlot(hands_, brief_.slot, false);
        else if (brief_.style == Style::Tapper)
            tapAtRandom(hands_, sight, random_);
        else if (sight.scene == "scene_combat")
            fight(hands_, session(), random_, brief_.style == Style::Newcomer);
        else
            errands_->move(sight);
    }

    void noteFight(const Sight& sight) {
        // A fight is noted once, at the first sight after combat. Health is kept as a share: 45 of
        // 60 gives 0.75.
        const bool wasFighting = std::exchange(fighting_, sight.scene == "scene_combat");
        if (!wasFighting || fighting_)
            return;
        const CombatHandOff& handOff = rules_.handOff;
        const bool scripted = handOff.combatStartType == CombatStartType::Template;
        const Survivor& survivor = session().survivor;
        diary_.fights.push_back({.templateID = scripted ? static_cast<int>(handOff.combatStartValue) : 0,
                                 .won = handOff.combatEndType == CombatEndType::Win,
                                 .healthLeft = survivor.physicalHealth / survivor.maxes.maxPhysicalLevel});
    }

    // While a search still has ticks left, today_ keeps its old value, so the change of day is
    // noted at a later look.
    void noteDusk(const Sight& sight) {
        // The slot screen has another slot's record in hand, or none.
        if (sight.scene == "scene_play" || rules_.play.searchTicks > 0 || session().daysPlayed == today_)
            return;
        today_ = session().daysPlayed;
        movesToday_ = 0;
        const Survivor& survivor = session().survivor;
        // Adds 1 only below half: 29 of 60 counts as hurt, 30 does not.
        diary_.daysHurt += survivor.physicalHealth < survivor.maxes.maxPhysicalLevel / 2;
        diary_.daysShort += session().supplies < Diary::fewSupplies;
        if (brief_.onDusk)
            brief_.onDusk(session(), sight.scene == "scene_rest" ? "rest"
                                     : sight.scene == "scene_train"
                                         ? "training"
                                         : rules_.data.findLocation(rules_.play.exploreAreaID)->ExploredName);
    }

    const Brief& brief_;
    Diary& diary_;
    // Must stay above driver_, whose seed is drawn from it; hands_ and rules_ in turn need driver_
    // to exist.
    Random random_;
    Driver driver_;
    Hands hands_;
    const Rules& rules_;
    std::optional<Errands> errands_;
    double today_ = 0;
    int movesToday_ = 0;
    bool fighting_ = false;
};

} // namespace

Diary playThrough(const Brief& brief) {
    Diary diary;
    // The sitting is destroyed before the count goes up, so the old Driver is gone when the next
    // one starts.
    while (!Sitting(brief, diary).play())
        ++diary.restarts;
    return diary;
}

} // namespace duskhold::player
