// The busiest frames of the game: a fight against twelve monsters with every emitter alive. One iteration is one
// frame's logic and the building of its draw list, which is all that the game does before the renderer takes over.
// Rasterising the texts that are new in a frame is left out of it, and shown in `worst_with_new_text_ms`.

#include "bench/measure.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/particles/emitter.h"
#include "rules/rules.h"

#include <ctime>

namespace duskhold {
namespace {

constexpr int framesPerThrow = 66;
constexpr int framesPerFight = 4 * framesPerThrow;

int liveEmitters(const DisplayObject& object) {
    if (const auto* emitter = dynamic_cast<const Emitter*>(&object))
        return emitter->particleCount() > 0;
    int count = 0;
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children())
            count += liveEmitters(*child);
    return count;
}

Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1.0s * time.tv_sec + 1.0ns * time.tv_nsec;
}

Millis threadTimeOf(const std::function<void()>& work) {
    const Millis start = threadTime();
    work();
    return threadTime() - start;
}

/// A sandbox fight at 1920 x 1080 against a survivor who cannot die and hardly scratches.
class BusyFight : public Driver {
public:
    BusyFight()
        : Driver({.documents = std::filesystem::temp_directory_path() / "duskhold-bench",
                  .assets = DUSKHOLD_ASSETS,
                  .size = {1920, 1080},
                  .seed = 1,
                  .log = [](std::string_view) {}}) {
        waitForScene("scene_splash");
        SessionRecord& session = game().session();
        session.helpscreens.combat = true;
        session.explosivesMinor = session.survivor.physicalHealth = 1e4;
        session.survivor.skills[Skill::Grappling] = -100;
        session.survivor.skills[Skill::Explosives] = 1;
    }

    /// Four monsters that draw four kinds of blood, and eight more on their way.
    void restart() {
        game().rules.handOff = {true, CombatStartType::Debug, 1};
        game().engine.scenes().gotoScene("scene_combat", {Transition::Effect::CrossFade, 100ms});
        // Debug mode is on only for the show, which builds the panel; it would also draw every blast.
        wait(frameTime);
        settings().isDebug = true;
        waitForScene("scene_combat");
        settings().isDebug = false;

        for (const char* button : {"DebugSimple", "DebugDog", "DebugSpitter", "DebugSoldier"})
            press(button);
        wait(16s);
        for (int n = 0; n < 8; ++n)
            press("DebugArmored");
        game().engine.stage()->find("DebugRandom")->parent()->remove();
        throwExplosive();
        wait(1100ms);
        throwExplosive();
    }

    void throwExplosive() { drag(look().find("MinorExplosiveSwitcher")->box.center(), {640, 520}, 1); }
};

void worstFightFrame(benchmark::State& state) {
    BusyFight fight;
    Engine& engine = fight.game().engine;
    platform::DrawList list;
    Millis worst{}, worstWithNewText{};
    int frame = 0;
    double emitters = 0;

    for (auto _ : state) {
        if (frame % framesPerFight == 0) {
            fight.restart();
            engine.draw(list);
        } else if (frame % framesPerThrow == 0) {
            fight.throwExplosive();
        }

        const Millis logic = threadTimeOf([&] { engine.step(); });
        const Millis firstDraw = threadTimeOf([&] { engine.draw(list); });
        const Millis draw = threadTimeOf([&] { engine.draw(list); });

        state.SetIterationTime((logic + draw) / 1s);
        worst = std::max(worst, logic + draw);
        worstWithNewText = std::max(worstWithNewText, logic + firstDraw);
        emitters += liveEmitters(*engine.stage());
        ++frame;
    }

    state.counters["worst_with_new_text_ms"] = worstWithNewText.count();
    state.counters["emitters"] = {emitters, benchmark::Counter::kAvgIterations};
    bench::report(state, {{"ms at worst", worst.count(), 1}});
}

BENCHMARK(worstFightFrame)->UseManualTime()->Iterations(5 * framesPerFight)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace duskhold
