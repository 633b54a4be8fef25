/*
 * Loads sound effects and plays them, singly or as a random pick from a set. The constructor loads
 * the few interface sounds by path; the fight sounds go through the catalogue by name, in one call
 * that has an effect once. Until that call the fight's sets are empty, and playing an empty set
 * does nothing.
 */
#include "shell/audio/sounds.h"

#include "base/random.h"
#include "shell/audio/sound_catalogue.h"

#include <fmt/core.h>

namespace duskhold {

// Members are initialised in the order of their declaration, not of this list. The loads therefore
// use the parameter `audio`, as `audio_` is not bound yet, and `tickSound2` can copy `tickSound1`
// because it is declared after it.
Sounds::Sounds(Audio& audio, Random& random)
    : clickSound1(audio.load("sounds/sound_click.mp3")), failSound1(audio.load("sounds/sound_fail.mp3")),
      tickSound1(audio.load("sounds/sound_clock2.mp3")), tickSound2(tickSound1), audio_(audio), random_(random) {}

void Sounds::play(const Sound& sound) {
    audio_.play(sound);
}

void Sounds::play(const SoundSet& set) {
    if (!set.empty())
        play(random_.pick(set));
}

void Sounds::loadSoundEffects() {
    if (soundEffectsHaveBeenLoaded_)
        return;
    // Designated initialisers must keep the order in which `FightSounds` declares its fields.
    fight_ = {
        .emptyGunSound = load("emptyPath"),
        .zombieAttackSounds = loadSet("zombieAttack"),
        .soldierMissSounds = loadSet("soldierMiss"),
        .soldierHitSounds = loadSet("soldierHit"),
        .clawHitSounds = loadSet("clawHit"),
        .spitterMissSounds = loadSet("spitterMiss"),
        .tankHitSounds = loadSet("tankHit"),
        .tankMissSounds = loadSet("tankMiss"),
        .bearHitSounds = loadSet("bearBite"),
        .bearMissSounds = loadSet("bearMiss"),
        .dogHitSounds = loadSet("dogHit"),
        .dogMissSounds = loadSet("dogMiss"),
        .zombieBiteSounds = loadSet("zombieBite"),
        .monsterRoar1Sound = load("monsterRoar1Path"),
        .monsterRoar2Sound = load("monsterRoar2Path"),
        .zombieSpitSounds = loadSet("spit"),
        .pistolSounds = loadSet("pistol"),
        .pistolWithReloadSound = load("pistolReloadPath"),
        .shotgunSounds = loadSet("shotgun"),
        .shotgunWithReloadSound = load("shotgunReloadPath"),
        .assaultRifleSounds = loadSet("assaultRifle"),
        .assaultRifleWithReloadSound = load("assaultRifleReloadPath"),
        .hammerHitSounds = loadSet("hammerHit"),
        .hammerMissSounds = loadSet("hammerMiss"),
        .baseballBatSounds = loadSet("baseballBat"),
        .baseballBatMissSounds = loadSet("baseballBatMiss"),
        .katanaSounds = loadSet("katana"),
        .katanaMissSounds = loadSet("katanaMiss"),
        .explosiveMinorSound = load("explosionMinor"),
        .explosiveMajorSound = load("explosionMajor"),
    };
    // The flag is set last, so if a load throws it stays false and a later call starts again.
    soundEffectsHaveBeenLoaded_ = true;
}

// A name that the catalogue lacks makes `value()` throw `std::bad_optional_access`, whereas an
// unknown family in `loadSet` just gives an empty set.
Sound Sounds::load(std::string_view name) {
    return audio_.load(soundFileNamed(name).value());
}

SoundSet Sounds::loadSet(std::string_view family) {
    SoundSet set;
    // The size of the set gives the next take: "tankHit" loads tankHit1Path to tankHit3Path, and
    // the loop ends when tankHit4Path is not found. A gap in the numbers would end it early.
    while (const auto file = soundFileNamed(fmt::format("{}{}Path", family, set.size() + 1)))
        set.push_back(audio_.load(*file));
    return set;
}

} // namespace duskhold
