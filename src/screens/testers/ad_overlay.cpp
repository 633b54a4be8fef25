/*
 * Shows the ad settings and a description of the scheduler as small text over a faint backdrop,
 * both hung from the top right of the safe area. Starting makes the group visible, fills the text
 * at once and then refreshes it by a timer; stopping hides the group and cancels the timer. The
 * scheduler is asked for anew at each refresh, because it may be null.
 */
#include "screens/testers/ad_overlay.h"

#include "consent/game_ads.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "screens/game.h"
#include "shell/debugger.h"
#include "shell/settings.h"
#include "vorlane/ads/description.h"

#include <fmt/core.h>

namespace duskhold {

AdOverlay::AdOverlay(Engine& engine, Game& game)
    : Group(engine), game_(game), modalAds_(add<Image>(modalBackdropPath, Size{})),
      debugAdsText_(add<Text>("DEBUG MODE TEXT", TextStyle{.size = 12, .align = Align::Right, .outline = 1})) {
    isVisible = false;
    modalAds_->anchor = anchor::topRight;
    modalAds_->alpha = 0.15;
    debugAdsText_->place(anchor::topRight, {0, 50});
}

void AdOverlay::startDebugAdsText() {
    game_.debugger.printToConsole("_G.startDebugAdsText!");
    if (auto* ads = game_.ads.scheduler())
        ads->getPluginVersion();
    else
        game_.debugger.printToConsole(".. ads is disabled, plugin is not init, or getPluginVersion function not "
                                      "available, so can't ask plugin version!");
    isVisible = true;
    // Ends the timer of an earlier start, so that a second start without a stop does not leave two
    // running.
    cancelAll();
    updateDebugAdsText();
    // The countdowns are shown in seconds, so a refresh a second shows every change that can be read, and lets the
    // game sleep between; the text is set only when it differs.
    every(1000ms, [this] { updateDebugAdsText(); });
}

void AdOverlay::stopDebugAdsText() {
    game_.debugger.printToConsole("_G.stopDebugAdsText!");
    isVisible = false;
    cancelAll();
}

// Can be read while the overlay is hidden: after a stop it is the last refresh, before the first
// start the placeholder from the constructor.
const std::string& AdOverlay::text() const {
    return debugAdsText_->text();
}

void AdOverlay::updateDebugAdsText() {
    auto* ads = game_.ads.scheduler();
    const std::string text = fmt::format("[config]\nuseAds: {}\nmoduleLoaded: {}\n{}", game_.settings.useAds,
                                         ads != nullptr, ads ? vorlane::describeAds(*ads) : "");
    if (text != debugAdsText_->text())
        debugAdsText_->setText(text);
    // Placed anew at each refresh, so a change of the safe area is followed within a second. The
    // backdrop takes its width from the text, which must therefore be set first.
    const Box safe = engine().metrics.safeArea();
    moveTo({safe.right(), safe.y});
    modalAds_->width = debugAdsText_->size().width;
    modalAds_->height = safe.height;
}

} // namespace duskhold
