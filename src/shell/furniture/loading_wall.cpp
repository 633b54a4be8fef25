/*
 * Puts a dimmed banner with a random quip on the stage, then loads the sounds from a timer on that
 * banner and takes it down. Loading in the same call would add and remove the banner before a
 * frame could show it.
 */
#include "shell/furniture/loading_wall.h"

#include "base/random.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "shell/audio/sounds.h"
#include "shell/debugger.h"
#include "shell/furniture/placement.h"
#include "shell/utilities/step_timer.h"

namespace duskhold {
namespace {

constexpr std::string_view loadingHopePath = "image_loadinghope.jpg";
constexpr Size bannerSize{594, 92};

constexpr std::array quips{
    "Feeding Felix...",          "Pre-loading hope...",     "Releasing the octopus...",
    "Burying Easter Eggs...",    "Promising Duskhold 2...", "Beating the programmer...",
    "Hiding the best ending...", "Reticulating splines...", "Remembering better times...",
};

} // namespace

LoadingWall::LoadingWall(Engine& engine, Sounds& sounds, Random& random, Debugger& debugger, StepTimer& stepTimer)
    : engine_(engine), sounds_(sounds), random_(random), debugger_(debugger), stepTimer_(stepTimer) {}

void LoadingWall::preloadSoundEffects() {
    // The flag picks only the log line: the wall goes up and loadSoundEffects is called in both
    // cases.
    debugger_.printToConsole(sounds_.soundEffectsHaveBeenLoaded()
                                 ? "PRELOAD.SOUND.EFFECTS: Already loaded, not doing this again!"
                                 : "PRELOAD.SOUND.EFFECTS: Loading sound effects into memory!");

    const Box screen = engine_.metrics.actualArea();
    loadingHopeWall_ = engine_.stage()->add<Group>();
    Group& wall = *loadingHopeWall_;
    wall.add<Image>(modalBackdropPath, Size{1.5 * screen.width, 1.5 * screen.height})->alpha = 0.7;
    wall.add<Image>(imagePath(loadingHopePath), bannerSize);
    // The quips are plain C strings, so the first part must be a std::string for + to join them.
    wall.add<Text>(std::string("Please wait: ") + random_.pick(quips), shadowed(fontAlt1, 29));
    displayFloatObject(wall, anchor::center);

    wall.after(50ms, [this] {
        // The wall goes only after the load, and the time is printed last so that it covers the
        // load.
        sounds_.loadSoundEffects();
        loadingHopeWall_.remove();
        stepTimer_.printTimeSinceLastPoll();
    });
}

} // namespace duskhold
