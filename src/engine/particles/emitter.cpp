/*
 * Turns each emission into a stream with its own pictures and sprites, which timers then fill.
 * start() sets a steady release going and burst() a single one; both end in release(), which also
 * starts the frame task that drops spent particles. draw() works out each sprite's place and
 * colour from the clock, so no particle is moved from frame to frame.
 */
#include "engine/particles/emitter.h"

#include "base/random.h"
#include "engine/display/canvas.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

void afterAnyDelay(Scope& scope, Millis delay, std::function<void()> action) {
    if (delay > 0ms)
        scope.after(delay, std::move(action));
    else
        action();
}

} // namespace

Emitter::Emitter(Engine& engine, const EmitterDefinition& definition, Random& random)
    : DisplayObject(engine), pose(definition.pose), random_(random), loops_(definition.loops) {
    for (const Emission& emission : definition.emissions) {
        // The timers keep references to these streams, so streams_ must not grow after the
        // constructor. The emission is copied, but its type is only pointed to and has to outlive
        // the emitter.
        Stream& stream = streams_.emplace_back(Stream{emission});
        for (const std::string_view file : emission.type->images)
            if (auto picture = file.empty() ? nullptr : engine.pictures.load(std::string(file)))
                stream.pictures.push_back(std::move(picture));
    }
}

void Emitter::start() {
    for (Stream& stream : streams_)
        afterAnyDelay(*this, stream.emission.delay, [this, &stream] { run(stream); });
}

void Emitter::burst() {
    for (Stream& stream : streams_) {
        const Emission& emission = stream.emission;
        // With a rate of 60 and a duration of 10 frames, 10 are released. The pose is copied at
        // the call, so a delayed burst ignores later changes to it, while run() reads it afresh
        // for each particle.
        const int count = std::min(emission.rate, static_cast<int>(std::ceil(emission.duration / frameTime)));
        afterAnyDelay(*this, emission.delay, [this, &stream, count, from = pose] { release(stream, count, from); });
    }
}

std::size_t Emitter::particleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : streams_)
        count += stream.sprites.size();
    return count;
}

void Emitter::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    for (const Stream& stream : streams_)
        for (const auto& [particle, picture] : stream.sprites)
            canvas.picture(stream.pictures[picture], std::nullopt, particle.box(), toPixels * particle.placement(now()),
                           faded(particle.color(now()), opacity), stream.emission.type->blend);
}

void Emitter::run(Stream& stream) {
    const auto releaseOne = [this, &stream] { release(stream, 1, pose); };
    releaseOne();
    // A rate of 20 gives one every 50 ms, after the one released at once.
    Task steady = every(1.0s / stream.emission.rate, releaseOne);
    if (!loops_)
        after(stream.emission.duration, [steady]() mutable { steady.cancel(); });
}

void Emitter::release(Stream& stream, int count, const EmitterPose& from) {
    // Without pictures the upper bound of the choice below would be -1.
    if (stream.pictures.empty())
        return;
    for (int n = 0; n < count; ++n) {
        const std::size_t picture = random_.between(0, static_cast<int>(stream.pictures.size()) - 1);
        stream.sprites.push_back({Particle(*stream.emission.type, from, now(), random_), picture});
    }
    if (!frames_.active())
        frames_ = eachFrame([this] { dropSpentParticles(); });
}

void Emitter::dropSpentParticles() {
    for (Stream& stream : streams_)
        std::erase_if(stream.sprites, [&](const Sprite& sprite) { return sprite.particle.isOver(now()); });
    // An emitter with nothing in flight asks for no frames; the next release starts the task
    // again.
    if (particleCount() == 0)
        frames_.cancel();
}

} // namespace duskhold
