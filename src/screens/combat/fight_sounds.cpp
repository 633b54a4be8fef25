/*
 * Chooses the sound for each event of a fight and plays it at once. The tables hold pointers to
 * members of FightSounds rather than sounds, so they can be constants; the sounds themselves are
 * looked up in sounds.fight() at the moment of playing. Rows are found by enum value, so a new
 * brain, weapon or gun needs its row at the same position.
 */
#include "screens/combat/fight_sounds.h"

#include "combat/armory.h"
#include "combat/player_attacks.h"
#include "rules/session.h"
#include "shell/audio/sounds.h"

namespace duskhold {
namespace {

struct BlowSounds {
    SoundSet FightSounds::*hit;
    SoundSet FightSounds::*miss;
};

// A plain shot draws on a set, while a shot with a reload has one single sound.
struct GunSounds {
    SoundSet FightSounds::*shot;
    Sound FightSounds::*shotWithReload;
};

// Each in the order of its enum.

constexpr std::array brainSounds{
    BlowSounds{&FightSounds::zombieBiteSounds, &FightSounds::zombieAttackSounds},
    BlowSounds{&FightSounds::clawHitSounds, &FightSounds::zombieAttackSounds},
    BlowSounds{&FightSounds::tankHitSounds, &FightSounds::tankMissSounds},
    BlowSounds{&FightSounds::zombieSpitSounds, &FightSounds::spitterMissSounds},
    BlowSounds{&FightSounds::soldierHitSounds, &FightSounds::soldierMissSounds},
    BlowSounds{&FightSounds::dogHitSounds, &FightSounds::dogMissSounds},
    BlowSounds{&FightSounds::bearHitSounds, &FightSounds::bearMissSounds},
};

constexpr std::array meleeSounds{
    BlowSounds{&FightSounds::hammerHitSounds, &FightSounds::hammerMissSounds},
    BlowSounds{&FightSounds::baseballBatSounds, &FightSounds::baseballBatMissSounds},
    BlowSounds{&FightSounds::katanaSounds, &FightSounds::katanaMissSounds},
};

constexpr std::array gunSounds{
    GunSounds{&FightSounds::pistolSounds, &FightSounds::pistolWithReloadSound},
    GunSounds{&FightSounds::shotgunSounds, &FightSounds::shotgunWithReloadSound},
    GunSounds{&FightSounds::assaultRifleSounds, &FightSounds::assaultRifleWithReloadSound},
};

void playBlow(Sounds& sounds, const BlowSounds& blow, bool hit) {
    // Both outcomes share this path: a katana that misses takes the third row of meleeSounds and
    // plays katanaMissSounds.
    sounds.play(sounds.fight().*(hit ? blow.hit : blow.miss));
}

} // namespace

// Takes the weapon from the session's last used ones, as the report is asked only for the kind of
// attack and its roll. The session must therefore still name the weapon that made this attack.
void playPlayerAttack(Sounds& sounds, const SessionRecord& session, const AttackReport& attack) {
    const GunSounds& gun = rowOf(gunSounds, session.lastGunWeapon);
    switch (attack.kind) {
    // A refused attack makes no sound.
    case AttackKind::Refused: break;
    case AttackKind::OutOfRange:
    // A blow out of range sounds like any other swing, with hit or miss decided by the roll.
    case AttackKind::Swing: playBlow(sounds, rowOf(meleeSounds, session.lastMeleeWeapon), attack.roll.hit()); break;
    case AttackKind::EmptyGun: sounds.play(sounds.fight().emptyGunSound); break;
    case AttackKind::Shot: sounds.play(sounds.fight().*gun.shot); break;
    case AttackKind::ReloadShot: sounds.play(sounds.fight().*gun.shotWithReload); break;
    }
}

void playMonsterAttack(Sounds& sounds, Brain brain, bool hit) {
    playBlow(sounds, rowOf(brainSounds, brain), hit);
}

void playExplosion(Sounds& sounds, Explosive explosive) {
    // Anything other than C4 gets the major sound.
    sounds.play(explosive == Explosive::C4 ? sounds.fight().explosiveMinorSound : sounds.fight().explosiveMajorSound);
}

void playRoar(Sounds& sounds, int trackingID) {
    // Fights are told apart by tracking id alone; 48 and 49 share a roar, and an id not listed
    // here opens in silence.
    if (trackingID == 501)
        sounds.play(sounds.fight().monsterRoar1Sound);
    else if (trackingID == 48 || trackingID == 49)
        sounds.play(sounds.fight().monsterRoar2Sound);
}

} // namespace duskhold
