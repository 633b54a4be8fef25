/*
 * Runs the program frame by frame: it takes input events, advances the clock, sound and touches,
 * and draws the tree of objects under root_. advance() skips stretches in which nothing is due and
 * calls step() for the rest; handle() maps positions from pixels to content units and passes them
 * on. Removed objects wait in the graveyard until settle() empties it, after an event and around a
 * step, so a handler can still use what it has just removed. While suspended_ is set, step() does
 * nothing and advance() only counts the time.
 */
#include "engine/engine.h"

#include "engine/display/canvas.h"
#include "engine/display/fonts.h"
#include "engine/input/touch_router.h"

namespace duskhold {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

Engine::Engine(EngineOptions options)
    : pictures(options.assets), audio(options.assets, options.audio), desktop(std::move(options.openAddress)),
      metrics(options.pixels), pixels_(options.pixels), fonts_(std::make_unique<Fonts>()),
      root_(std::make_shared<Group>(*this)), stage_(root_->add<Group>()), overlay_(root_->add<Group>()),
      touches_(std::make_unique<TouchRouter>(*this)), scenes_(std::make_unique<Scenes>(*this, stage_->add<Group>())) {}

Engine::~Engine() {
    // Members are destroyed only after this body, so the objects still find the engine whole as
    // they go.
    clear();
}

void Engine::clear() {
    scenes_->clear();
    root_->clear();
    emptyGraveyard();
}

void Engine::handle(const platform::InputEvent& event) {
    using namespace platform;
    const Transform toContent = contentToPixels().inverse();
    std::visit(Overloaded{
                   [&](const PointerEvent& pointer) {
                       const Point position = toContent(pointer.position);
                       switch (pointer.type) {
                       case PointerEvent::Type::Down: return touches_->down(position, pointer.repeated);
                       case PointerEvent::Type::Move: return touches_->move(position);
                       case PointerEvent::Type::Up: return touches_->up(position);
                       }
                   },
                   [&](const WheelEvent& wheel) { touches_->wheel(toContent(wheel.position), wheel.notches); },
                   [&](const KeyEvent& key) { offerInTurn(visibleObjects(*root_), &DisplayObject::onKey, key); },
                   [&](SystemEvent system) { handleSystem(system); },
                   [&](const ResizeEvent& resize) {
                       // An empty window would give a scale of 0, which has no inverse, so the
                       // last size stays.
                       if (resize.pixels.width > 0 && resize.pixels.height > 0)
                           pixels_ = resize.pixels;
                   },
               },
               event);
    settle();
}

void Engine::handleSystem(SystemEvent event) {
    if (event == SystemEvent::ApplicationSuspend) {
        // A second suspend in a row changes nothing and does not reach onSystemEvent.
        if (std::exchange(suspended_, true))
            return;
        touches_->cancel();
        audio.suspend();
    } else if (event == SystemEvent::ApplicationResume) {
        if (!std::exchange(suspended_, false))
            return;
        audio.resume();
    }
    if (onSystemEvent)
        onSystemEvent(event);
}

void Engine::step() {
    if (suspended_)
        return;
    settle();
    audio.update(clock.now() + frameTime);
    if (onPoll)
        onPoll();
    touches_->step();
    clock.step();
    settle();
}

void Engine::advance(std::int64_t frames, std::optional<int> maxSteps) {
    if (suspended_)
        timeSuspended_ += frameTime * static_cast<double>(frames);
    // An empty maxSteps equals no number, so it sets no limit. A step that suspends the engine
    // ends the loop.
    for (int steps = 0; frames > 0 && !suspended_ && steps != maxSteps; ++steps) {
        // One frame is left for step(): of 10 frames with 3 idle, 3 are skipped, 1 is stepped and
        // 6 remain.
        const std::int64_t idle = std::min(frames - 1, idleFrames().value_or(frames));
        clock.skip(idle);
        step();
        frames -= idle + 1;
    }
}

std::optional<std::int64_t> Engine::idleFrames() const {
    if (suspended_)
        return std::nullopt;
    if (touches_->movePending() || scenes_->changing() || !graveyard_.empty())
        return 0;

    std::optional<Millis> due = clock.nextDue();
    if (const std::optional<Millis> sound = audio.nextUpdate())
        due = std::min(*sound, due.value_or(*sound));
    if (!due)
        return std::nullopt;
    // Something overdue gives 0, and the cast below cuts down to whole frames, so the skip stops
    // short of what is due.
    const Millis wait = std::clamp<Millis>(*due - clock.now() - Clock::tolerance, 0ms, 1h);
    return static_cast<std::int64_t>(wait / frameTime);
}

void Engine::draw(platform::DrawList& list) const {
    const Transform toPixels = contentToPixels();
    Canvas canvas(list, toPixels.around(metrics.actualArea()));
    root_->draw(canvas, toPixels, 1);
}

Transform Engine::contentToPixels() const {
    // The smaller of the two ratios, so that the screen fits the window both ways.
    const double scale =
        std::min(pixels_.width / metrics.screenWidthActual, pixels_.height / metrics.screenHeightActual);
    return Transform::placing(Point{pixels_.width / 2, pixels_.height / 2} - screenCenter * scale, 0, scale, scale);
}

void Engine::settle() {
    scenes_->settle();
    emptyGraveyard();
}

void Engine::emptyGraveyard() {
    // The list is swapped out before it is cleared, because destructors may add to graveyard_
    // meanwhile.
    while (!graveyard_.empty()) // What a dying object owned is removed in its turn.
        std::exchange(graveyard_, {}).clear();
}

} // namespace duskhold
