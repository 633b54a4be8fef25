/*
 * Runs one real-time fight and shows it. The constructor plans the encounter, creates its monsters
 * in fight_ and builds the view pieces around that shared state; onShow() then starts a repeating
 * engine step, at once or when the story message is closed. Each step advances the rules and turns
 * their report into flashes, sounds and blood, while the player's attacks and landing explosives
 * arrive through callbacks between steps. A win, a loss or a fatal blast cancels the steps and
 * starts a fade, which ends in leave(), where the fight is settled and the area screen comes back.
 */
#include "screens/scene_combat.h"

#include "combat/armory.h"
#include "combat/engine_step.h"
#include "combat/looks.h"
#include "combat/player_attacks.h"
#include "combat/sandbox.h"
#include "rules/rules.h"
#include "screens/combat/battlefield.h"
#include "screens/combat/blood_splashes.h"
#include "screens/combat/explosive_debug.h"
#include "screens/combat/fight_notices.h"
#include "screens/combat/fight_sounds.h"
#include "screens/combat/sandbox_panel.h"
#include "screens/combat/thrower.h"
#include "screens/combat/weapon_bar.h"
#include "screens/help_pictures.h"
#include "shell/audio/music_manager.h"
#include "shell/settings.h"

namespace duskhold {
namespace {

constexpr auto popupButtonText = "Survive";

// With no default case, the compiler can warn when a new FightMusic is added. The last return
// serves Normal and any value outside the enumerators.
MusicChannel channelFor(FightMusic music) {
    switch (music) {
    case FightMusic::Boss: return MusicChannel::Boss;
    case FightMusic::FinalBoss: return MusicChannel::FinalBoss;
    case FightMusic::Normal: break;
    }
    return MusicChannel::Fight;
}

// Any type other than Melee is looked up in the gun table. The row is that of the weapon last
// used, as the session records it.
const WeaponDetails& weaponFor(TargetType type, const SessionRecord& session) {
    return type == TargetType::Melee ? rowOf(meleeWeaponDetails, session.lastMeleeWeapon)
                                     : rowOf(gunWeaponDetails, session.lastGunWeapon);
}

} // namespace

SceneCombat::SceneCombat(Game& theGame, Handle<Group> theView)
    : Screen(theGame, std::move(theView), "COMBAT"), fight_{.session = game.session(),
                                                            .random = game.random,
                                                            .diagnostics = game.rules.diagnostics,
                                                            .arena = {game.engine.metrics.actualArea(), screenHeight},
                                                            .isSandbox = game.rules.handOff.combatStartType ==
                                                                         CombatStartType::Debug} {
    EncounterBuilder builder(game.rules.data, fight_.arena, game.random, game.rules.diagnostics);
    plan_ = builder.plan(game.rules.handOff);
    // The monsters are created and dressed before the Battlefield is built on fight_. Those that
    // the sandbox spawns later have to be announced through admitNewMonsters().
    createMonsters(fight_, plan_.listOfMonsters);
    if (plan_.currentTemplate)
        dressForTheStory(fight_.monsterGroups, plan_.currentTemplate->TrackingID);

    masterGroup_ = view->add<Battlefield>(fight_, builder.chooseBackground(plan_));
    masterGroup_->onAttack = [this](CombatMonster& target, TargetType type) { attack(target, type); };
    // Outside debug mode this handle stays empty, so each callback that draws on it tests it
    // first.
    if (game.settings.isDebug)
        explosiveDebug_ = view->add<ExplosiveDebug>(fight_);
    thrower_ = view->add<Thrower>(fight_);
    blood_ = view->add<BloodSplashes>(game.random);
    notices_ = view->add<FightNotices>();
    weaponHud_ = view->add<WeaponBar>(game.gui, fight_.session);
    // Comes after both the weapon bar and the thrower are made, since it sets callbacks on each of
    // them.
    wireExplosives();
    refreshStatusBar();
}

void SceneCombat::onShow() {
    // A sandbox ends by itself only when the survivor dies, which its panel can put off for ever.
    if (fight_.isSandbox)
        game.common.createBackButton(SceneName::Home, *view);
    // The panel needs both conditions: a sandbox fight without the debug setting gets the back
    // button alone.
    if (game.settings.isDebug && fight_.isSandbox)
        debugBuildOptions();
    game.musicManager.changeToChannel(channelFor(plan_.templateMusic));

    // With a template the engine waits for its message to be closed, so no monster acts while the
    // player is reading.
    if (plan_.currentTemplate)
        showTemplateMessage(*plan_.currentTemplate);
    else
        startEngine();

    if (!game.settings.isDebug)
        helpPictures =
            showHelpPictures(game.engine, fight_.session.helpscreens.combat,
                             {{"image_help_combat1.jpg"}, {"image_help_combat2.jpg"}, {"image_help_combat3.jpg"}});
}

void SceneCombat::onHide() {
    // The steps stop first, because stepEngine() uses the weapon bar, which is removed below.
    steps_.cancel();
    // With the thrower goes any explosive still in the air, which must not land on a fight that has been settled.
    thrower_.remove();
    weaponHud_.remove();
    Screen::onHide();
}

void SceneCombat::wireExplosives() {
    // The weapon bar supplies the points and the thrower carries out the aim and the toss. Damage
    // is worked out in resolveBlast() on landing, not on the throw, so it depends on the state of
    // the fight at that moment.
    weaponHud_->onAim = [this](Point point) { thrower_->aimExplosive(point); };
    weaponHud_->onThrow = [this](Point point) { thrower_->throwAt(point); };
    weaponHud_->onAimCancelled = [this] { thrower_->cancelAim(); };
    thrower_->onLanded = [this](const Toss& toss) { resolveBlast(toss); };
    thrower_->onThrown = [this](const Toss& toss) {
        if (explosiveDebug_)
            explosiveDebug_->drawToss(toss);
    };
}

void SceneCombat::debugBuildOptions() {
    const auto panel = view->add<SandboxPanel>(game.gui, fight_, game.rules.data.monsters);
    panel->onSpawn = [this] { masterGroup_->admitNewMonsters(); };
    // Only raises a flag. The next stepEngine() does the clearing, so the monsters never vanish in
    // the middle of a step.
    panel->onReset = [this] { engineKillAll_ = true; };
    panel->onCleanDrawings = [this] {
        if (explosiveDebug_)
            explosiveDebug_->clear();
    };
}

void SceneCombat::showTemplateMessage(const CombatTemplate& row) {
    // The row is captured by reference and read only when the dialog closes, so the template has
    // to outlive the dialog.
    game.gui.Confirm(ConfirmOptions{
        .title = row.CombatTitle,
        .caption = row.CombatMessage,
        .buttons = {popupButtonText},
        .width = 0.7,
        .bodyAlign = Align::Left,
        .name = "TemplateMessage",
        .onClose = [this, &row] {
            playRoar(game.sounds, row.TrackingID);
            startEngine();
        }}.guardedBy(*view));
}

void SceneCombat::startEngine() {
    // The task is stored before the first step runs by hand. The other way round, a fight decided
    // in that first step would cancel nothing, and the repeating steps would begin after its end.
    steps_ = view->every(engineStepTime, [this] { stepEngine(); });
    stepEngine();
}

void SceneCombat::stepEngine() {
    // Reads the flag and lowers it in one go, so one press clears the field once. The views go
    // before the monsters they show, and the rules do not run in this step.
    if (std::exchange(engineKillAll_, false)) {
        masterGroup_->clearMonsters();
        debugKillAll(fight_);
        return;
    }
    // The rules go first, so that the views and the weapon bar show the state after this step.
    const StepReport report = tickEngine(fight_, view->now());
    masterGroup_->update();
    weaponHud_->setEnabled(!fight_.isLocked(view->now()));
    for (const MonsterAttack& monsterAttack : report.attacks)
        showMonsterAttack(monsterAttack);

    // Looked at after the attacks, so that the blow which decides the fight is still seen and
    // heard.
    if (report.end == CombatEndType::Win)
        beginVictory();
    else if (report.end == CombatEndType::Lose)
        beginDeathSequence();
}

void SceneCombat::showMonsterAttack(const MonsterAttack& attack) {
    const auto& [monster, hit] = attack;
    masterGroup_->viewOf(*monster).flashMonster();
    if (hit)
        refreshStatusBar();

    const Brain brain = monster->stats.brain;
    playMonsterAttack(game.sounds, brain, hit);
    if (hit) {
        blood_->splashBlood(brain);
        game.shaker.shake(hitShake.intensity, hitShake.steps);
    } else {
        masterGroup_->showEvadedIcon(*monster);
    }
}

void SceneCombat::attack(CombatMonster& target, TargetType type) {
    // One call both selects and strikes. The marker moves only when the selection changes, and it
    // does so even if the attack is then refused.
    if (selectTarget(fight_, target, type))
        masterGroup_->moveMarker(type, target);
    const AttackReport report = doAttack(fight_, view->now());
    if (report.kind == AttackKind::Refused)
        return;

    MonsterView& targetView = masterGroup_->viewOf(target);
    masterGroup_->flashMarker(type);
    playPlayerAttack(game.sounds, fight_.session, report);
    refreshStatusBar();

    // An empty gun gets no text here, since there is no roll to show. A reload shot gets two
    // notices: its roll and the time left, so a cooldown until 12000 ms, seen at 10500 ms, reads
    // as 1500 ms.
    if (report.kind == AttackKind::OutOfRange)
        notices_->showOutOfRange();
    else if (report.kind != AttackKind::EmptyGun)
        notices_->showAttackText(report.roll, targetView.textPoint());
    if (report.kind == AttackKind::ReloadShot)
        notices_->showReloading(fight_.cooldownUntil - view->now());

    // targetView is used again below, so reattaching the markers must leave the killed monster's
    // view in place.
    if (report.killed)
        masterGroup_->reattachTargetMarkers();
    if (report.roll.hit())
        targetView.showDamage(weaponFor(type, fight_.session).woundShake);
}

void SceneCombat::resolveBlast(const Toss& toss) {
    playExplosion(game.sounds, toss.explosive);
    const BlastReport blast = performExplosivesAttack(fight_, toss.explosive, toss.landing);
    for (const auto& [monster, damage] : blast.victims) {
        masterGroup_->viewOf(*monster).showDamage();
        // The text starts half the image's width to the right of the monster's position and half
        // its height above it: at (200, 300), an image of 80 by 120 gives (240, 240).
        notices_->showAttackText({damage},
                                 monster->position + Point{monster->stats.imgWidth, -monster->stats.imgHeight} * 0.5);
    }
    if (explosiveDebug_)
        explosiveDebug_->drawBlast(toss, blast);
    refreshStatusBar();
    // A blast lands between steps, so the player's death is handled here at once. A win is taken
    // only from a step's report.
    if (blast.killedPlayer)
        beginDeathSequence();
}

void SceneCombat::beginVictory() {
    // Without this, the next step could report the win again and start a second fade.
    steps_.cancel();
    topBar->fadeTo(0, 1500ms);
    weaponHud_->fadeTo(0, 1500ms);
    // This fade outlasts the two above by 900 ms, so both bars are gone before the screen is left.
    masterGroup_->fadeTo(0.2, 2400ms, [this] { leave(); });
}

void SceneCombat::beginDeathSequence() {
    steps_.cancel();
    blood_->dropCurtain();
    masterGroup_->keelOver();
    topBar->fadeTo(0, 3000ms);
    // The weapon bar's fade also serves as the clock for the whole sequence: its end calls
    // finishPlayerDeath().
    weaponHud_->fadeTo(0, 3000ms, [this] { finishPlayerDeath(); });
}

void SceneCombat::finishPlayerDeath() {
    const Tween blackOut{.alpha = 0, .time = 1000ms, .easing = easing::inExpo};
    masterGroup_->tween(blackOut);
    blood_->tween(blackOut);
    // Does not wait for the blackout, so the change of scene begins while the field and the blood
    // are still fading.
    leave();
}

void SceneCombat::leave() {
    // The result must be in the hand-off before the scene changes, because the area screen resumes
    // its event when it is shown.
    game.rules.handOff.combatEndType = endCombat(fight_, game.rules.changer);
    gotoScene(SceneName::Explore, game.transitions.longTransition);
}

} // namespace duskhold
