#include "rules/ending/score.h"

#include "base/number.h"
#include "rules/session.h"

#include <numeric>
#include <span>

namespace duskhold {

namespace {

constexpr std::string_view gearFlags[]{
    "foundLockpicks",     "foundHairPins",     "foundElectronicLockpick",
    "foundWireSnips",     "foundWaterBlade",   "foundTransmissionScrambler",
    "foundRepairKit",     "foundWeldingKit",   "foundElectronicsKit",
    "foundBinoculars",    "foundIRGoggles",    "foundExtendedEar",
    "foundUSBFlashDrive", "foundTablet",       "foundRemoteUplink",
    "foundCamouflage",    "foundStealthBoots", "foundThermalSuppressant",
    "foundPistol",        "foundShotgun",      "foundAssaultRifle",
    "foundBaseballBat",   "foundKatana",       "foundHammer",
    "foundRadio",         "foundKeychain",     "foundBicycle",
    "foundMotorcycle",    "foundFlashlight",   "foundBackpack",
};

constexpr std::string_view trainingFlags[]{
    "foundTrainingMeditation",      "foundTrainingTargetPractice",
    "foundTrainingTrainingDummy",   "foundTrainingLockSet",
    "foundTrainingTiedZombie",      "foundTrainingLaptop",
    "foundTrainingCityNet",         "foundTrainingScavenging",
    "foundTrainingWeights",         "foundTrainingVR",
    "foundTrainingBuildExplosives", "foundTrainingWaterPumpRoom",
    "foundTrainingMasterLockSet",   "foundTrainingRepairKit",
};

constexpr std::string_view homeFlags[]{
    "foundGenerator",    "foundMedicalCache", "foundCat",          "foundBed",       "foundPurifier",
    "foundPlant",        "foundMP3Player",    "foundCookBook",     "foundGameJoy",   "foundCoffeeMachine",
    "foundMassageChair", "foundCleanLinens",  "foundPottedGarden", "found3DPrinter",
};

struct GradeStep {
    double above;
    std::string_view grade;
};

constexpr GradeStep gradeScale[]{
    {23000, "A+++"}, {21000, "A++"}, {19000, "A+"}, {17000, "A"}, {15000, "B"},
    {13000, "C"},    {11000, "D"},   {9000, "F"},   {7000, "F-"},
};

/// So much out of so much.
struct Share {
    double part = 0;
    double whole = 0;

    double percent() const { return whole == 0 ? 0 : roundHalfUp(part / whole * 100); }
};

Share shareOfList(const Flags& events, std::span<const std::string_view> list) {
    Share share;
    for (const std::string_view flag : list) {
        share.part += events.isSet(flag);
        ++share.whole;
    }
    return share;
}

Share shareOfFamily(const Flags& events, std::string_view partOfName) {
    Share share;
    for (const auto& [name, value] : events) {
        if (name.find(partOfName) != std::string::npos) {
            share.part += value.isSet();
            ++share.whole;
        }
    }
    return share;
}

/// The secret location does not count.
Share shareExplored(const SessionRecord& session) {
    Share share;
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

double rawScore(const SessionRecord& session, const FinalScore& shares) {
    const Stats& stats = session.stats;
    double sum = 1000 + 5 * session.daysLeft - session.daysPlayed + (session.supplies + 1) / 4;
    sum += shares.explored + shares.gear + shares.training + shares.home + shares.overall;
    sum += (stats.enemiesKilled + 1) / 5;
    sum -= 10 * stats.defeated;
    sum = std::accumulate(stats.skillSuccess.values.begin(), stats.skillSuccess.values.end(), sum);
    sum += 5 * (shares.virtueRating - shares.viceRating);
    sum += 5 * (stats.mentalHealthSuccess - stats.mentalHealthFail);
    return sum;
}

} // namespace

FinalScore computeFinalScore(const SessionRecord& session, int endingID) {
    const Share virtue = shareOfFamily(session.events, "scoreBonus");
    const Share vice = shareOfFamily(session.events, "scorePenalty");
    FinalScore result{.explored = shareExplored(session).percent(),
                      .gear = shareOfList(session.events, gearFlags).percent(),
                      .training = shareOfList(session.events, trainingFlags).percent(),
                      .home = shareOfList(session.events, homeFlags).percent(),
                      .overall = shareOfFamily(session.events, "").percent(),
                      .virtueRating = virtue.percent(),
                      .viceRating = vice.percent(),
                      .earnsVirtueAchievement = virtue.part > 14,
                      .earnsEvilAchievement = vice.part > 7,
                      .endingModifier = endingModifier(endingID),
                      .difficultyModifier = session.scoreMod * 100};
    result.score =
        10 * roundHalfUp(rawScore(session, result) * result.endingModifier / 100 * result.difficultyModifier / 100);
    result.grade = gradeFor(result.score);
    return result;
}

std::string_view gradeFor(double score) {
    for (const GradeStep& step : gradeScale)
        if (score > step.above)
            return step.grade;
    return "F--";
}

} // namespace duskhold
