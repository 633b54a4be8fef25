/*
 * Links the flags that mark something as found to the words and picture that announce it. Five
 * constant tables pair flags with labels, and a sixth, indexed by DiscoveryKind, joins each of
 * them to one picture. One query hands out a whole table by its kind; the other looks through the
 * tables for a single flag and builds an icon from the label it finds and the picture of the table
 * it found it in. The tables are constants over string literals, so the spans and views handed out
 * stay valid for the whole run of the program.
 */
#include "rules/changes/discoveries.h"

#include "rules/changes/icon_pictures.h"

namespace duskhold {

namespace {

// The order of the rows is the order in which discoveriesOf shows them to its callers; the search
// by flag does not depend on it. The labels are complete texts, so a label may leave the usual
// pattern, as the first one does.
constexpr Discovery locations[]{
    {"foundApartmentRoom", "How did you see this?"},
    {"foundApartmentBuilding", "New location: Apartment Building"},
    {"foundParkingGarage", "New location: Parking Garage"},
    {"foundRoom106", "New location: Room 106"},
    {"foundApartmentBasement", "New location: Apartment Basement"},
    {"foundBoardwalk", "New location: Boardwalk"},
    {"foundMarina", "New location: Marina"},
    {"foundDowntown", "New location: Downtown"},
    {"foundPoliceStation", "New location: Police Station"},
    {"foundHospital", "New location: Hospital"},
    {"foundTramStation", "New location: Tram Station"},
    {"foundNuclearPlant", "New location: Nuclear Plant"},
    {"foundSuburbs", "New location: Suburbs"},
    {"foundMilitaryBase", "New location: Military Base"},
    {"foundTheMall", "New location: The Mall"},
    {"foundHighway", "New location: Highway"},
    {"foundRestStation", "New location: Rest Station"},
    {"foundBarricade", "New location: Barricade"},
};

// The bonuses in these labels are plain text and are not computed from anything, so a label has to
// be edited by hand whenever the bonus it names changes.
constexpr Discovery gear[]{
    {"foundIRGoggles", "Found: IR Goggles (+5% Perception)"},
    {"foundWireSnips", "Found: Wire Snips (+5% Explosives)"},
    {"foundWaterBlade", "Found: Water Blade (+5% Explosives)"},
    {"foundRepairKit", "Found: Repair Kit (+5% Engineering)"},
    {"foundWeldingKit", "Found: Welding Kit (+5% Engineering)"},
    {"foundUSBFlashDrive", "Found: USB Flash Drive (+5% Computers)"},
    {"foundTablet", "Found: Tablet (+5% Computers)"},
    {"foundCamouflage", "Found: Camouflage (+5% Stealth)"},
    {"foundStealthBoots", "Found: Stealth Boots (+5% Stealth)"},
    {"foundExtendedEar", "Found: Extended Ear (+5% Perception)"},
    {"foundTransmissionScrambler", "Found: Transmission Scrambler (+5% Explosives)"},
    {"foundElectronicsKit",
     "Found: Electronics Kit (+5% Lockpicking)"}, // its bonus counts for engineering all the same
    {"foundRemoteUplink", "Found: Remote Uplink (+5% Computers)"},
    {"foundThermalSuppressant", "Found: Thermal Suppressant (+5% Stealth)"},
    {"foundElectronicLockpick", "Found: Electronic Lockpick (+5% Lockpicking)"},
    {"foundBicycle", "Found: Bicycle!"},
    {"foundBinoculars", "Found: Binoculars (+5% Perception)"},
    {"foundMotorcycle", "Found: Motorcycle!"},
    {"foundFlashlight", "Found: Flashlight"},
    {"foundBackpack", "Found: Backpack"},
    {"foundKeychain", "Found: Keychain"},
    {"foundLockpicks", "Found: Lockpicks (+5% Lockpicking)"},
    {"foundHairPins", "Found: Hairpins (+5% Lockpicking)"},
    {"foundRadio", "Found: Radio"},
};

constexpr Discovery weapons[]{
    {"foundPistol", "Found: Pistol"},
    {"foundShotgun", "Found: Shotgun"},
    {"foundAssaultRifle", "Found: Assault Rifle"},
    {"foundBaseballBat", "Found: Baseball Bat"},
    {"foundKatana", "Found: Katana"},
    {"foundHammer", "Found: Hammer"},
};

constexpr Discovery trainings[]{
    {"foundTrainingMeditation", "Training+: Meditation"},
    {"foundTrainingTargetPractice", "Training+: Target Practice"},
    {"foundTrainingTrainingDummy", "Training+: Training Dummy"},
    {"foundTrainingLockSet", "Training+: Lock Set"},
    {"foundTrainingTiedZombie", "Training+: Tied up Zombie"},
    {"foundTrainingLaptop", "Training+: Laptop"},
    {"foundTrainingCityNet", "Training+: Hacking CityNet"},
    {"foundTrainingScavenging", "Training+: Scavenging"},
    {"foundTrainingWeights", "Training+: Weight Lifting"},
    {"foundTrainingVR", "Training+: Virtual Reality"},
    {"foundTrainingBuildExplosives", "Training+: Building Explosives"},
    {"foundTrainingWaterPumpRoom", "Training+: Water Pump Room"},
    {"foundTrainingMasterLockSet", "Training+: Master Lock Set"},
    {"foundTrainingRepairKit", "Training+: Repair Kit"},
};

constexpr Discovery homeImprovements[]{
    {"foundPurifier", "Home+: Water Purifier"},
    {"foundPlant", "Home+: Chuck, the Plant!"},
    {"foundMP3Player", "Home+: MP3 Player"},
    {"foundCookBook", "Home+: Cook Book"},
    {"foundGameJoy", "Home+: GameJoy"},
    {"foundCoffeeMachine", "Home+: Coffee Machine"},
    {"foundMassageChair", "Home+: Massage Chair (seriously?)"},
    {"foundCleanLinens", "Home+: Clean Linens"},
    {"foundPottedGarden", "Home+: Potted Garden (mmm)"},
    {"foundGenerator", "Home+: Electric Generator"},
    {"foundMedicalCache", "Home+: Medical Cache"},
    {"foundCat", "Home+: Felix, the Cat!"},
    {"found3DPrinter", "Home+: 3D Printer"},
};

// Joins one table to the picture that all its entries share. It holds views only, and the tables
// and paths they refer to are constants of static lifetime.
struct Kind {
    std::span<const Discovery> discoveries;
    std::string_view picture;
};

// In the order of DiscoveryKind.
constexpr Kind kinds[]{
    {locations, newLocationIconPath},
    {gear, newGearIconPath},
    {weapons, newWeaponIconPath},
    {trainings, newTrainingIconPath},
    {homeImprovements, newImprovementIconPath},
};

} // namespace

// The numeric value of the kind is the index: Location is 0 and HomeImprovement is 4. A new kind
// therefore needs a row in `kinds` at the same position as in the enum, or the kinds after it
// would get each other's tables.
std::span<const Discovery> discoveriesOf(DiscoveryKind kind) {
    return kinds[static_cast<std::size_t>(kind)].discoveries;
}

// The flag must match exactly, case included, and the first match wins, so a flag belongs in one
// table only. For example, "foundKatana" is not among the locations or the gear, is found among
// the weapons, and gives "Found: Katana" with the new weapon picture.
std::optional<ChangeIcon> discoveryIcon(std::string_view flag) {
    for (const Kind& kind : kinds)
        for (const Discovery& discovery : kind.discoveries)
            if (discovery.flag == flag)
                return ChangeIcon{std::string(discovery.label), std::string(kind.picture), 1};
    return std::nullopt;
}

} // namespace duskhold
