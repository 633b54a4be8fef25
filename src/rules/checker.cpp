/*
 * Decides whether a condition holds for the current session. A condition goes from
 * checkEventCondition to `test`, which turns away incomplete or unknown ones and passes the rest
 * to a helper for their kind; the helper's Verdict carries the result back together with an
 * optional notice for the player. Tests are not pure questions: they may raise counters in the
 * session's statistics, draw a random number, play a sound or start a fight. The minimum,
 * challenge and event tests read the session through `value()`, so a session must exist before
 * they run.
 */
#include "rules/checker.h"

#include "base/number.h"
#include "base/random.h"
#include "rules/fight_request.h"
#include "rules/named_sound.h"
#include "rules/outlets.h"
#include "rules/play_state.h"
#include "rules/session/session_manager.h"
#include "rules/tuning.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace duskhold {

namespace {

// Handed to FightRequest, so that its reports about a bad fight value name this check as their
// source. `missingPart` is a format string with two numbered places; its numbering must stay as it
// is.
constexpr FightWording fightWording{
    .logPrefix = "checker:checkEventCondition",
    .notANumber = "checkEventCondition: !ERROR! -> Fight value was not a number = ",
    .wrongPartCount = "checker:checkEventCondition:ByDifficulty: !!!ERROR!!!: Incorrect number of values in split "
                      "string for ByDifficulty combat, found ",
    .missingPart =
        "checker:checkEventCondition:ByDifficulty: !!!ERROR!!!: Delimited string results were nil! 1={0}, 2={1}",
    .badDifficulty = "checker:checkEventCondition:ByDifficulty: !!!ERROR!!!: Difficulty value was not easy, med, hard, "
                     "or appropriate number! Found: ",
};

// The survivor's own skill plus the bonuses of gear: 20 with gear worth 5 counts as 25. Minimum
// checks and challenges both use it, so they judge the same strength.
double skillWithGear(const SessionRecord& session, Skill skill) {
    return session.survivor.skills[skill] + skillItemBonuses(session, skill);
}

} // namespace

// A lead of -5 gives 75 - 20 = 55, and a lead of 5 gives 80. The clamp holds the chance at 95 from
// a lead of 20 upwards, and at 5 from -17.5 downwards.
double challengeChance(double lead) {
    return std::clamp(75 + (lead < 1 ? 4 * lead : lead), 5.0, 95.0);
}

// Only references are kept, so everything passed in must outlive the checker.
Checker::Checker(SessionManager& sessions, CombatHandOff& handOff, const PlayState& play, const GameData& data,
                 Random& random, Diagnostics& diagnostics, PlayerMessages& messages, SoundPlayer& sounds,
                 SceneRequests& scenes)
    : sessions_(sessions), handOff_(handOff), play_(play), data_(data), random_(random), diagnostics_(diagnostics),
      messages_(messages), sounds_(sounds), scenes_(scenes) {}

CheckResult Checker::checkEventCondition(const ConditionRecord& condition, CheckType checkType) {
    const Verdict verdict = test(condition, checkType);
    // Errors and started fights carry no notice, and neither do some passes, so an empty notice
    // means that there is nothing to tell the player.
    if (checkType == CheckType::Success && !verdict.notice.empty())
        messages_.printMessage(verdict.notice,
                               verdict.result == CheckResult::Passed ? NoticeColor::Green : NoticeColor::Red);
    return verdict.result;
}

// An empty list passes. Conditions after the first failure are not tested at all, so their
// counters, random draws and sounds do not happen either; the order of the list matters.
bool Checker::passesViewConditions(const ConditionList& conditions) {
    return std::ranges::all_of(conditions, [this](const ConditionRecord& condition) {
        return checkEventCondition(condition, CheckType::View) == CheckResult::Passed;
    });
}

Checker::Verdict Checker::Verdict::of(std::string_view subject, bool passed) {
    return {passed ? CheckResult::Passed : CheckResult::Failed,
            fmt::format("{} {}", subject, passed ? "PASSED" : "FAILED")};
}

Checker::Verdict Checker::test(const ConditionRecord& condition, CheckType checkType) {
    // These names are bound by position and must follow the order of the members of
    // ConditionRecord.
    const auto& [kind, item, value, parsedKind, minimum, fight] = condition;
    if (kind.empty())
        return error("CTyp is NULL");
    if (item.empty())
        return error("CItm is NULL");
    if (value.empty())
        return error("CVal is NULL");

    // The kind was given but has no parsed value, so its text is reported as it was spelt.
    if (!parsedKind)
        return error("CTyp not recognized -> " + kind);
    switch (*parsedKind) {
    case ConditionKind::HasMinimum:
    case ConditionKind::ChallengeSkill: {
        // Only these two kinds need a number. For the others the value is text: the expected state
        // of a flag, the description of a fight or the name of a sound.
        const auto level = parseNumber(value);
        if (!level)
            return error("CVal is not a number = " + value);
        return parsedKind == ConditionKind::HasMinimum ? hasMinimum(item, minimum, *level)
                                                       : challengeSkill(item, minimum, *level);
    }
    case ConditionKind::CheckEvent: return checkEvent(item, value);
    // Looking at an event must not start a fight, so a view check reports this condition as an
    // error and fails it.
    case ConditionKind::PassesCombat:
        return checkType == CheckType::Success ? passesCombat(item, fight, value)
                                               : error("PassesCombat cannot be a condition to view");
    case ConditionKind::PlaySound:
        playNamedSound(sounds_, diagnostics_, value, "checkEventCondition");
        return {CheckResult::Passed};
    }
    return error("CTyp not recognized -> " + kind);
}

Checker::Verdict Checker::hasMinimum(const std::string& item, const std::optional<MinimumItem>& tested,
                                     double minimum) {
    SessionRecord& session = sessions_.session.value();
    // Both amounts are rounded down, so 2.9 does not meet a minimum of 3. They are worked out here
    // because the test for bombs needs both.
    const bool enoughC4 = std::floor(session.explosivesMinor) >= minimum;
    const bool enoughTnt = std::floor(session.explosivesMajor) >= minimum;

    if (!tested)
        return error("HasMin.Item was not recognized = " + item);
    if (const Skill* skill = std::get_if<Skill>(&*tested)) {
        // Only passes are counted for skills, whereas mental health below counts failures too. The
        // helper is not told the check type, so view checks count as well.
        const bool passed = skillWithGear(session, *skill) >= minimum;
        if (passed)
            ++session.stats.skillSuccess[*skill];
        return Verdict::of(fmt::format("Minimum {} skill check", item), passed);
    }

    switch (std::get<Minimum>(*tested)) {
    case Minimum::DaysLeft:
        // Passing is silent here; only a failure produces a notice.
        return session.daysLeft >= minimum ? Verdict{CheckResult::Passed}
                                           : Verdict::of("Minimum days left check", false);
    case Minimum::DaysPlayed: return Verdict::of("Minimum days played check", session.daysPlayed >= minimum);
    case Minimum::Supplies:
        // The condition's minimum is scaled before the comparison, while the stock is rounded down
        // to whole supplies. With a multiplier of 2, for instance, a minimum of 5 would ask for
        // 10.
        return Verdict::of("Minimum supplies check", std::floor(session.supplies) >= minimum * supplyLossMultiplier);
    case Minimum::PhysicalHealth:
        return Verdict::of("Physical health check", session.survivor.physicalHealth >= minimum);
    case Minimum::ExplosivesMinor: return Verdict::of("Minimum C4 check", enoughC4);
    case Minimum::ExplosivesMajor: return Verdict::of("Minimum TNT check", enoughTnt);
    case Minimum::Bombs:
        // Either explosive must reach the minimum by itself, as the two are not added up: 2 C4 and
        // 2 TNT do not meet a minimum of 3. Enough C4 passes silently; otherwise the TNT decides,
        // with a notice.
        return enoughC4 ? Verdict{CheckResult::Passed} : Verdict::of("Minimum explosives check", enoughTnt);
    case Minimum::MentalHealth: {
        const bool passed = session.survivor.mentalHealth >= minimum;
        ++(passed ? session.stats.mentalHealthSuccess : session.stats.mentalHealthFail);
        return Verdict::of("Mental health check", passed);
    }
    }
    return error("HasMin.Item was not recognized = " + item);
}

Checker::Verdict Checker::challengeSkill(const std::string& item, const std::optional<MinimumItem>& tested,
                                         double level) {
    // The item may have been parsed as something that HasMinimum can test but that is no skill,
    // such as supplies. That leaves a null pointer here and counts as an error.
    const Skill* skill = tested ? std::get_if<Skill>(&*tested) : nullptr;
    if (!skill)
        return error("ChallengeSkill.Item was not recognized = " + item);

    SessionRecord& session = sessions_.session.value();
    const double chance = challengeChance(skillWithGear(session, *skill) - level);
    // Each call draws anew, so the same condition can pass once and fail the next time. With a
    // skill of 20 against a level of 25 the chance is 55: a draw of 55 passes and one of 56 fails,
    // adding "(55% chance)" to the notice.
    const bool passed = random_.between(1, 100) <= chance;
    Verdict verdict = Verdict::of("Challenge to " + item, passed);
    if (passed)
        ++session.stats.skillSuccess[*skill];
    else
        verdict.notice += fmt::format(" ({}% chance)", numberText(chance));
    return verdict;
}

// A flag absent from the session's events is an error, not merely a failed test. The comparison is
// between texts, so the expected value must be spelt just as `text()` writes it.
Checker::Verdict Checker::checkEvent(const std::string& flag, const std::string& expected) {
    const Value* value = sessions_.session.value().events.find(flag);
    if (!value)
        return error(fmt::format("CheckEvent.Item '_G.sessionManager.session.events.{}' was NULL in memory", flag));
    return Verdict::of("Previous event completion check", value->text() == expected);
}

Checker::Verdict Checker::passesCombat(const std::string& item, std::optional<FightKind> kind,
                                       const std::string& value) {
    diagnostics_.print("checkEventCondition: Combat condition recognized!  Initiating combat!");
    if (!kind)
        return error("PassesCombat recognized, but invalid type provided = " + item);

    // The request serves this one call. A fight that starts gives Combat and not Passed, because
    // its outcome is still open; one that cannot start fails the condition.
    const FightRequest fight{handOff_, diagnostics_, scenes_, data_, play_.exploreAreaID, fightWording};
    const bool started = kind == FightKind::ByTemplate ? fight.byTemplate(value) : fight.byDifficulty(value);
    return {started ? CheckResult::Combat : CheckResult::Failed};
}

// Returns a failure without a notice: the report goes to the diagnostics, and no PASSED or FAILED
// message is printed.
Checker::Verdict Checker::error(std::string_view message) {
    diagnostics_.printAndPop(fmt::format("checkEventCondition: !ERROR! -> {}", message));
    return {CheckResult::Failed};
}

} // namespace duskhold
