/*
 * Lays out a line on its slip, then works out its height anew each frame between two ends, which
 * keepClearOf shifts while the Gui has a page. The Gui must outlive the message.
 */
#include "shell/furniture/floating_message.h"

#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/style.h"

namespace duskhold {
namespace {

constexpr Millis lifetime = 2800ms;
constexpr Millis riseDelay = 100ms;
constexpr double riseShare = 0.2; ///< Of the screen's height.
constexpr double padding = 20;

/// Dark red and green cannot be read on a dimmed screen.
constexpr Color paper{0.96, 0.91, 0.76};

} // namespace

FloatingMessage::FloatingMessage(Engine& engine, const Gui& gui, std::string text, Color color) : Group(engine) {
    const Box screen = engine.metrics.actualArea();
    const auto line = add<Text>(std::move(text), shadowed(fontAlt1, fontSizeHeading2 - 1, color));
    line->place(anchor::top, {0, 0});
    line->squeezeTo(screen.width - 2 * padding);
    const Box words = line->bounds();
    add<Rect>(Box{words.x - padding, 0, words.width + 2 * padding, words.height}, paper, 8)->toBack();

    from_ = screen.y + screen.height / 2.5;
    to_ = from_ - riseShare * screen.height;
    moveTo({screen.center().x, from_});
    eachFrame([this, &gui, start = now() + riseDelay] {
        if (const std::optional<Box> page = gui.newestPage())
            keepClearOf(*page);
        // Before start the share is negative; the clamp holds the slip at from_ for those 100 ms.
        y = std::lerp(from_, to_, std::max(0.0, (now() - start) / lifetime));
    });

    // Fades in until 1100 ms, holds at 0.75, fades out from 1600 to 2700 ms, and is removed at
    // 2800.
    alpha = 0;
    fadeTo(0.75, 1100ms);
    tween({.alpha = 0, .time = 1100ms, .delay = 1600ms});
    after(lifetime, [this] { remove(); });
}

void FloatingMessage::keepClearOf(const Box& page) {
    const Box screen = engine().metrics.actualArea();
    const double lowest = screen.bottom() - bounds().height;
    // On a screen 1000 high with a slip of 50, a page ending at 700 gives a rise from 900 to 700.
    // One ending at 980 pins both ends at 950, so the slip stays still and overlaps the page.
    to_ = std::min(page.bottom(), lowest);
    from_ = std::min(to_ + riseShare * screen.height, lowest);
}

} // namespace duskhold
