/*
 * Builds three lists of flag names that stand for progress in the game. firstDays is the shared
 * base; skippedGameFlags and earlyGameFlags each extend it, and midGameFlags extends
 * earlyGameFlags. A name added to the base therefore reaches all three lists, and one added to the
 * early list reaches two. flagsNamedByCode hands them all to the validator, which reports names
 * that no data file has.
 */
#include "rules/presets/preset_flags.h"

namespace duskhold {

namespace {

using Names = std::vector<std::string>;

/// The flags of a stretch of the game.
struct Progress {
    std::vector<int> completed; ///< Event ids.
    std::vector<int> viewed;
    // Whole names, copied as they stand, whereas the ids above still get their prefix.
    std::vector<std::string_view> flags;
};

// `names` comes by value, so a caller's list is untouched and calls can be chained. With completed
// {84}, viewed {73} and flags {"foundRadio"}, it appends completed84, viewed73 and foundRadio, in
// that order. Repeats are not filtered out.
Names operator+(Names names, const Progress& progress) {
    for (const int id : progress.completed)
        names.push_back("completed" + std::to_string(id));
    for (const int id : progress.viewed)
        names.push_back("viewed" + std::to_string(id));
    names.insert(names.end(), progress.flags.begin(), progress.flags.end());
    return names;
}

// clang-format off

/// What every preset takes as done.
Names firstDays() {
    // Each completed id is also among the viewed ones, and an addition should keep to that. The
    // reverse does not hold: 68, 84, 107, 161, 201 and 213 are viewed only.
    return Names() + Progress{
        .completed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27, 28, 39, 40, 47, 50, 94, 95, 105, 121, 129, 157, 158,
            175, 192, 193, 211, 212, 214, 215, 216, 217, 220, 236, 237, 487, 554, 566, 592, 657, 672, 674, 678, 679,
            680, 739, 752, 755, 756},
        .viewed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27, 28, 39, 40, 47, 50, 68, 84, 94, 95, 105, 107, 121, 129,
            157, 158, 161, 175, 192, 193, 201, 211, 212, 213, 214, 215, 216, 217, 220, 236, 237, 487, 554, 566, 592,
            657, 672, 674, 678, 679, 680, 739, 752, 755, 756},
        .flags = {"foundApartmentBasement", "foundApartmentBuilding", "foundApartmentRoom", "foundBackpack",
            "foundBaseballBat", "foundBed", "foundBicycle", "foundBoardwalk", "foundC4", "foundDowntown",
            "foundFlashlight", "foundHammer", "foundKeychain", "foundParkingGarage", "foundPistol", "foundPolicePass",
            "foundRadio", "foundRoom106", "foundSlimeyKey", "foundTNT", "foundTrainingRepairKit",
            "foundTrainingTargetPractice", "foundTrainingTiedZombie", "foundTrainingWeights", "canViewExplore",
            "canViewGear", "canViewRest", "canViewSave", "canViewStatus", "canViewTraining", "scoreBonusApartmentSaint",
            "scoreBonusHardWorker", "scoreBonusSavedHarold", "basementStashRevealed", "knowDaysLeft"},
    };
}

} // namespace

// Id 84 is listed here only as completed, since firstDays already has it as viewed; removed there,
// it would be completed but not viewed.
Names skippedGameFlags() {
    return firstDays() + Progress{
        .completed = {84, 103, 104, 122, 138, 176, 553, 560, 654, 673},
        .viewed = {73, 74, 103, 104, 122, 138, 139, 141, 176, 553, 560, 585, 654, 673},
        .flags = {"foundTrainingBuildExplosives", "foundTrainingLaptop", "foundTrainingLockSet",
            "scoreBonusAbstainFromDrugs", "scoreBonusGoodSamaritan", "scoreBonusNotGluttonous"},
    };
}

// Id 213 likewise takes its viewed flag from firstDays. This list does not include
// skippedGameFlags: foundTrainingLaptop, for one, is in that list alone.
Names earlyGameFlags() {
    return firstDays() + Progress{
        .completed = {85, 93, 123, 159, 177, 191, 213, 218, 219, 479, 544, 551, 665, 667, 690, 691, 692},
        .viewed = {61, 85, 86, 93, 123, 159, 177, 191, 218, 219, 479, 544, 551, 665, 667, 690, 691, 692},
        .flags = {"foundCleanLinens", "foundHairPins", "foundMP3Player", "foundTrainingWaterPumpRoom",
            "scoreBonusKilledTheOldOnes", "scorePenaltyMurderRoom106", "scorePenaltyineffective"},
    };
}

// Starting from the early list brings in firstDays too, so only what is new is named here. Ids
// such as 155 and 449 are viewed without being completed.
Names midGameFlags() {
    return earlyGameFlags() + Progress{
        .completed = {16, 26, 32, 33, 34, 35, 36, 37, 38, 63, 101, 136, 137, 210, 241, 242, 243, 244, 245, 246, 247,
            248, 251, 252, 254, 259, 417, 490, 520, 523, 524, 576, 638, 663, 699, 700, 701, 706, 773},
        .viewed = {16, 26, 32, 33, 34, 35, 36, 37, 38, 63, 101, 136, 137, 155, 210, 241, 242, 243, 244, 245, 246, 247,
            248, 251, 252, 254, 259, 417, 449, 468, 470, 471, 490, 491, 505, 506, 507, 520, 523, 524, 572, 576, 589,
            638, 663, 669, 670, 699, 700, 701, 706, 773},
        .flags = {"foundCamouflage", "foundFirstBoss", "foundHighway", "foundHospital", "foundMassageChair",
            "foundMotorcycle", "foundPoliceStation", "foundPoliceStationIntro", "foundSheetMetal", "foundShotgun",
            "foundSuburbs", "foundTrainingScavenging", "foundTramStation", "foundTramStationIntro",
            "scoreBonusPoliceStationWin", "scorePenaltyHelpedDowntown", "activateSignal", "insidePoliceStation",
            "rescuedClarence", "searchedCornerStore"},
    };
}

// clang-format on

} // namespace duskhold
