#pragma once

#include "combat/encounter_builder.h"
#include "combat/fight.h"
#include "screens/screen.h"

namespace duskhold {

class Battlefield;
class BloodSplashes;
class ExplosiveDebug;
class FightNotices;
class Thrower;
class WeaponBar;
struct MonsterAttack;
struct Toss;

/// The real-time fight that an event hands off. It runs the rules of a Fight on the game's clock and lets the player
/// see and hear what they report. The area screen stays alive behind it, and resumes its event when the fight is over.
class SceneCombat : public Screen {
public:
    SceneCombat(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;
    void onHide() override;
    bool keepsHiddenScenes() const override { return true; }

    void wireExplosives();
    void debugBuildOptions();
    void showTemplateMessage(const CombatTemplate& row);

    void startEngine();
    void stepEngine();
    void showMonsterAttack(const MonsterAttack& attack);
    void attack(CombatMonster& target, TargetType type);
    void resolveBlast(const Toss& toss);

    void beginVictory();
    void beginDeathSequence();
    void finishPlayerDeath();
    void leave();

    Fight fight_;
    FightPlan plan_;
    bool engineKillAll_ = false;
    Task steps_;

    Handle<Battlefield> masterGroup_;
    Handle<ExplosiveDebug> explosiveDebug_; ///< Only in debug mode.
    Handle<Thrower> thrower_;
    Handle<BloodSplashes> blood_;
    Handle<FightNotices> notices_;
    Handle<WeaponBar> weaponHud_;
};

} // namespace duskhold
