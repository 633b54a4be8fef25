/*
 * Rates a play-through by turning its record into shares, a score and a grade. Flags and stored
 * location percentages are first tallied as part of a whole; the resulting percentages then feed a
 * raw sum together with days, supplies and combat figures. Ending and difficulty scale that sum,
 * and the scaled score picks the grade. The record is only read here.
 */
#include "rules/ending/score.h"

#include "base/number.h"
#include "rules/changes/discoveries.h"
#include "rules/flag_names.h"
#include "rules/session.h"

#include <numeric>

namespace duskhold {

namespace {

struct GradeStep {
    double above;
    std::string_view grade;
};

// Must run from the highest bound down, because the first step exceeded wins. The bounds are
// exclusive: 23000 gives "A++", 23001 would give "A+++".
constexpr GradeStep gradeScale[]{
    {23000, "A+++"}, {21000, "A++"}, {19000, "A+"}, {17000, "A"}, {15000, "B"},
    {13000, "C"},    {11000, "D"},   {9000, "F"},   {7000, "F-"},
};

/// So much out of so much.
struct Share {
    double part = 0;
    double whole = 0;

    void count(bool isPart) {
        part += isPart;
        ++whole;
    }

    // The test for zero keeps an empty tally from dividing 0 by 0.
    double percent() const { return whole == 0 ? 0 : roundHalfUp(part / whole * 100); }
};

Share shareFound(const Flags& events, std::initializer_list<DiscoveryKind> kinds) {
    Share share;
    for (const DiscoveryKind kind : kinds)
        for (const Discovery& discovery : discoveriesOf(kind))
            share.count(events.isSet(discovery.flag));
    return share;
}

/// The bed counts too, though finding it is never announced.
Share shareOfHome(const Flags& events) {
    Share share = shareFound(events, {DiscoveryKind::HomeImprovement});
    share.count(events.isSet(flag::foundBed));
    return share;
}

// The whole is the number of flags in the session with this text anywhere in their names, so a
// flag that the session does not hold lowers nothing.
Share shareOfFamily(const Flags& events, std::string_view partOfName) {
    Share share;
    for (const auto& [name, value] : events)
        if (name.find(partOfName) != std::string::npos)
            share.count(value.isSet());
    return share;
}

/// The secret location does not count.
Share shareExplored(const SessionRecord& session) {
    Share share;
    // Each location weighs the same, which makes the result an average: 50 and 100 give 150 out of
    // 200, or 75 percent.
    for (const auto& [key, percent] : session.locations) {
        if (key != "area51explored") {
            share.part += percent;
            share.whole += 100;
        }
    }
    return share;
}

double endingModifier(int endingID) {
    switch (endingID) {
    case 1: return 60;
    case 2: return 80;
    case 3: return 120;
    default: return 100;
    }
}

// The shares and ratings must be filled in already, as they are part of the sum; the modifiers are
// left to the caller.
double rawScore(const SessionRecord& session, const FinalScore& shares) {
    const Stats& stats = session.stats;
    double sum = 1000 + 5 * session.daysLeft - session.daysPlayed + (session.supplies + 1) / 4;
    sum += shares.explored + shares.gear + shares.training + shares.home + shares.overall;
    sum += (stats.enemiesKilled + 1) / 5;
    sum -= 10 * stats.defeated;
    sum = std::accumulate(stats.skillSuccess.values.begin(), stats.skillSuccess.values.end(), sum);
    // Vice weighs as heavily as virtue: ratings of 60 and 20 add 200, and the reverse takes 200
    // away.
    sum += 5 * (shares.virtueRating - shares.viceRating);
    sum += 5 * (stats.mentalHealthSuccess - stats.mentalHealthFail);
    return sum;
}

} // namespace

FinalScore computeFinalScore(const SessionRecord& session, int endingID) {
    // The achievements go by the count of set flags, not by the percentage: it takes 15 for virtue
    // and 8 for vice.
    const Share virtue = shareOfFamily(session.events, "scoreBonus");
    const Share vice = shareOfFamily(session.events, "scorePenalty");
    FinalScore result{.explored = shareExplored(session).percent(),
                      .gear = shareFound(session.events, {DiscoveryKind::Gear, DiscoveryKind::Weapon}).percent(),
                      .training = shareFound(session.events, {DiscoveryKind::Training}).percent(),
                      .home = shareOfHome(session.events).percent(),
                      .overall = shareOfFamily(session.events, "").percent(),
                      .virtueRating = virtue.percent(),
                      .viceRating = vice.percent(),
                      .earnsVirtueAchievement = virtue.part > 14,
                      .earnsEvilAchievement = vice.part > 7,
                      .endingModifier = endingModifier(endingID),
                      .difficultyModifier = session.scoreMod * 100};
    // A raw score of 1500 for ending 2, with a scoreMod of 1, gives 1500 * 80 / 100 = 1200, then
    // 12000, which is grade "D".
    result.score =
        10 * roundHalfUp(rawScore(session, result) * result.endingModifier / 100 * result.difficultyModifier / 100);
    result.grade = gradeFor(result.score);
    return result;
}

std::string_view gradeFor(double score) {
    for (const GradeStep& step : gradeScale)
        if (score > step.above)
            return step.grade;
    // Reached by a score of 7000 or less.
    return "F--";
}

} // namespace duskhold
