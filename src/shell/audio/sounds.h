#pragma once

#include "engine/audio.h"

#include <string_view>
#include <vector>

namespace duskhold {

class Random;

/// The takes of one kind of fight sound, of which any one is played.
using SoundSet = std::vector<Sound>;

/// Everything a fight can sound like, loaded ahead so that no shot waits for a decoder.
struct FightSounds {
    Sound emptyGunSound;
    SoundSet zombieAttackSounds;
    SoundSet soldierMissSounds;
    SoundSet soldierHitSounds;
    SoundSet clawHitSounds;
    SoundSet spitterMissSounds;
    SoundSet tankHitSounds;
    SoundSet tankMissSounds;
    SoundSet bearHitSounds;
    SoundSet bearMissSounds;
    SoundSet dogHitSounds;
    SoundSet dogMissSounds;
    SoundSet zombieBiteSounds;
    Sound monsterRoar1Sound;
    Sound monsterRoar2Sound;
    SoundSet zombieSpitSounds;
    SoundSet pistolSounds;
    Sound pistolWithReloadSound;
    SoundSet shotgunSounds;
    Sound shotgunWithReloadSound;
    SoundSet assaultRifleSounds;
    Sound assaultRifleWithReloadSound;
    SoundSet hammerHitSounds;
    SoundSet hammerMissSounds;
    SoundSet baseballBatSounds;
    SoundSet baseballBatMissSounds;
    SoundSet katanaSounds;
    SoundSet katanaMissSounds;
    Sound explosiveMinorSound;
    Sound explosiveMajorSound;
};

/// The game's sound effects: four loaded at start-up, and the fight's, loaded behind the title screen's wall.
/// A sound that is not loaded is simply not heard.
class Sounds {
public:
    Sounds(Audio& audio, Random& random);

    void play(const Sound& sound);
    void play(const SoundSet& set);

    /// Fills `fight`, the first time it is called.
    void loadSoundEffects();
    bool soundEffectsHaveBeenLoaded() const { return soundEffectsHaveBeenLoaded_; }
    const FightSounds& fight() const { return fight_; }

    const Sound clickSound1;
    const Sound failSound1;
    const Sound tickSound1;
    const Sound tickSound2;

private:
    Sound load(std::string_view name);
    SoundSet loadSet(std::string_view family);

    Audio& audio_;
    Random& random_;
    FightSounds fight_;
    bool soundEffectsHaveBeenLoaded_ = false;
};

} // namespace duskhold
