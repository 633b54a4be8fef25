/*
 * Carries out single change records and gathers what the result dialog needs. makeChange checks
 * the record, then branches on its parsed target: numbers go to the quantity, skill and cap
 * methods, flags into the session's events, and actions to a fight, a sound or an ending. Icons,
 * refusal texts and the quest mark pile up over many calls until clearBuffer empties them.
 */
#include "rules/changes/changer.h"

#include "base/number.h"
#include "rules/changes/discoveries.h"
#include "rules/ending/quest_chains.h"
#include "rules/fight_request.h"
#include "rules/named_sound.h"
#include "rules/outlets.h"
#include "rules/play_state.h"
#include "rules/session/session_manager.h"
#include "rules/tuning.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

constexpr FightWording fightWording{
    .logPrefix = "makeChange",
    .notANumber = "makeChange: !!!ERROR!!! -> Fight value was not a number: ",
    .wrongPartCount = "makeChange: !!!ERROR: Delimited string on generated combat wasn't 2, was ",
    .missingPart = "makeChange: !!!ERROR: Delimited string results were nil!2",
    .badDifficulty =
        "checkEventCondition: !!!ERROR!!!: Difficulty value was not easy, med, hard, or appropriate number! Found: ",
};

} // namespace

// Keeps references only, so each object passed in must outlive the changer.
Changer::Changer(SessionManager& sessions, CombatHandOff& handOff, PlayState& play, const GameData& data,
                 Diagnostics& diagnostics, SoundPlayer& sounds, SceneRequests& scenes)
    : sessions_(sessions), handOff_(handOff), play_(play), data_(data), diagnostics_(diagnostics), sounds_(sounds),
      scenes_(scenes) {}

bool Changer::makeChange(const ChangeRecord& record) {
    const auto& [item, change, target] = record;
    if (item.empty())
        return refuse("makeChange: !!!ERROR!!! -> ITEM WAS NULL.");
    if (change.isMissing())
        return refuse("makeChange: !!!ERROR!!! -> MODIFIER WAS NULL.");

    // Settled before any branch changes the session, so that a refused amount leaves no trace.
    if (isNumeric(target)) {
        const auto amount = change.number();
        if (!amount)
            return refuse(
                fmt::format("makeChange: !!!ERROR!!! -> Modifier of {} was not a number: {}", item, change.text()));
        // isNumeric has ruled out flags and actions, so what is neither a quantity nor a skill
        // must be a cap, and std::get finds it. A new alternative in ChangeTarget needs a branch
        // here or an exclusion in isNumeric.
        if (const auto* quantity = std::get_if<Quantity>(&target))
            changeQuantity(*quantity, *amount);
        else if (const auto* skill = std::get_if<Skill>(&target))
            changeSkill(*skill, *amount);
        else
            return changeCap(std::get<Cap>(target), item, *amount);
        return true;
    }
    if (std::holds_alternative<FlagChange>(target)) {
        setFlag(record);
        return true;
    }

    const FightRequest fight{handOff_, diagnostics_, scenes_, data_, play_.exploreAreaID, fightWording};
    switch (std::get<Action>(target)) {
    case Action::ByTemplate: return fight.byTemplate(change.text());
    case Action::ByDifficulty: return fight.byDifficulty(change.text());
    case Action::EndGame: return startEnding(change);
    case Action::PlaySound: playNamedSound(sounds_, diagnostics_, change.text(), "makeChange"); return true;
    }
    return true;
}

void Changer::clearBuffer() {
    icons_.clear();
    responseMessage_.clear();
    madeQuestStep_ = false;
}

// Looks the record up on each call instead of keeping a reference, so a session replaced between
// two changes is picked up by the next one.
SessionRecord& Changer::session() {
    return sessions_.session.value();
}

void Changer::addChangeIcon(std::string_view label, std::string_view picture, double amount) {
    icons_.push_back({std::string(label), std::string(picture), amount});
}

bool Changer::startEnding(const Value& number) {
    // Text that does not parse becomes 0, which lies below the first ending and so meets the same
    // refusal as a number out of range.
    const int ending = parseWholeNumber(number.text()).value_or(0);
    if (ending < 1 || ending > endingCount)
        return refuse("changer:makeChange:EndGame: !!!ERROR!!!: Provided ending wasn't from 1-8, was: " +
                      number.text());

    session().gameFinished = true;
    play_.gameEnding = true;
    play_.gameEndingToPlay = ending;
    // An ending can come in mid-day, and the next survivor's first search must cost a day.
    play_.searchTicks = 0;
    play_.daysSinceDayCheck = 0;
    scenes_.goToEnding();
    return true;
}

void Changer::setFlag(const ChangeRecord& record) {
    // Only items for which discoveryIcon returns an icon are shown; other flags are set without a
    // word to the player.
    if (auto icon = discoveryIcon(record.item))
        icons_.push_back(std::move(*icon));
    if (isQuestFlag(record.item))
        madeQuestStep_ = true;
    // The value is passed on as it came, with no demand that it be a number. Reserved flags take
    // this path too.
    session().events.set(record.item, record.change);
}

// Returns false in each case, so that a caller can report and leave in one statement.
bool Changer::refuse(std::string_view message) {
    diagnostics_.printAndPop(message);
    return false;
}

} // namespace duskhold
