/*
 * Turns the sound names used by the data files into file paths. There is no index: a lookup writes
 * out the numbered names of one entry after another and compares each with the name asked for. An
 * unknown name gives an empty result, which `Sounds::loadSet` relies on to find the end of a
 * family.
 */
#include "shell/audio/sound_catalogue.h"

#include <fmt/core.h>

#include <array>

namespace duskhold {
namespace {

/// One sound, or the takes of one: "{}" in its name and file stands for 1 up to `takes`.
struct Entry {
    std::string_view name;
    std::string_view file;
    // An entry without "{}" keeps the default of 1, so its name is compared once.
    int takes = 1;
};

// The take counts decide which names exist: with 4 takes, "dogHit4Path" is found and "dogHit5Path"
// is not. Both takes of "tankMiss{}Path" lead to the same file, since its file pattern has no
// "{}".
constexpr std::array catalogue{
    Entry{"zombieBite{}Path", "sound_bite_{}.mp3", 6},
    Entry{"zombieAttack{}Path", "sound_zombie_attack_{}.mp3", 6},
    Entry{"clawHit{}Path", "sound_claw_hit{}.mp3", 2},
    Entry{"spit{}Path", "sound_spit_{}.mp3", 2},
    Entry{"spitterMiss{}Path", "sound_spitter_miss_{}.mp3", 2},
    Entry{"soldierHit{}Path", "sound_soldier_hit_{}.mp3", 2},
    Entry{"soldierMiss{}Path", "sound_soldier_miss_{}.mp3", 2},
    Entry{"tankHit{}Path", "sound_tank_hit{}.mp3", 3},
    Entry{"tankMiss{}Path", "sound_tank_miss1.mp3", 2},
    Entry{"dogHit{}Path", "sound_dog_bite{}.mp3", 4},
    Entry{"dogMiss{}Path", "sound_dog_miss_{}.mp3", 2},
    Entry{"monsterRoar{}Path", "sound_monster_roar{}.mp3", 2},
    Entry{"bearBite{}Path", "sound_bear_hit{}.mp3", 4},
    Entry{"bearMiss{}Path", "sound_bear_miss{}.mp3", 2},
    Entry{"emptyPath", "sound_shoot_empty.mp3"},
    Entry{"pistol{}Path", "sound_pistol_shoot{}.mp3", 2},
    Entry{"pistolReloadPath", "sound_pistol_shootreload.mp3"},
    Entry{"pistolReloadOnlyPath", "sound_pistolreloadonly.mp3"},
    Entry{"shotgun{}Path", "sound_shotgun_shoot{}.mp3", 2},
    Entry{"shotgunReloadPath", "sound_shotgun_shootreload.mp3"},
    Entry{"assaultRifle{}Path", "sound_assaultrifle_shoot{}.mp3", 2},
    Entry{"assaultRifleReloadPath", "sound_assaultrifle_shootreload.mp3"},
    Entry{"explosionMinor", "sound_explosion2.mp3"},
    Entry{"explosionMajor", "sound_explosion1.mp3"},
    Entry{"hammerHit{}Path", "sound_hammer_hit{}.mp3", 3},
    Entry{"hammerMiss{}Path", "sound_hammer_miss{}.mp3", 2},
    Entry{"baseballBat{}Path", "sound_baseballbat_hit{}.mp3", 4},
    Entry{"baseballBatMiss{}Path", "sound_baseballbat_miss{}.mp3", 2},
    Entry{"katana{}Path", "sound_katana_hit{}.mp3", 4},
    Entry{"katanaMiss{}Path", "sound_katana_miss{}.mp3", 2},
    Entry{"radio1Path", "sound_radio_1.mp3"},
};

// The pattern is known only at run time, hence `fmt::runtime`. fmt ignores an argument that no
// "{}" uses, so a plain name comes back unchanged.
std::string numbered(std::string_view pattern, int take) {
    return fmt::format(fmt::runtime(pattern), take);
}

} // namespace

// "dogHit3Path" fails against takes 1 and 2 of its entry, matches take 3 and gives
// "sounds/sound_dog_bite3.mp3". The first match wins, so a name should occur once in the
// catalogue.
std::optional<std::string> soundFileNamed(std::string_view name) {
    for (const Entry& entry : catalogue)
        for (int take = 1; take <= entry.takes; ++take)
            if (numbered(entry.name, take) == name)
                return std::string(soundFolder) + numbered(entry.file, take);
    return std::nullopt;
}

} // namespace duskhold
