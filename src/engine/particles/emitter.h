#pragma once

#include "engine/display/display_object.h"
#include "engine/particles/particle.h"

#include <span>

namespace duskhold {

class Picture;

/// A particle type as one emitter releases it.
struct Emission {
    const ParticleType* type;
    int rate; ///< Particles a second.
    Millis duration;
    Millis delay{};
};

struct EmitterDefinition {
    std::span<const Emission> emissions;
    EmitterPose pose;
    bool loops = false;
};

/// Releases particles and draws them, each type in one batch. Its own position, scale and alpha move the whole
/// effect, particles in flight included; `pose` says where the next ones appear. It runs by itself for as long as it
/// has any, and is never touched.
class Emitter : public DisplayObject {
public:
    Emitter(Engine& engine, const EmitterDefinition& definition, Random& random);

    EmitterPose pose;

    /// Releases each type at its rate for its duration, and over again if the emitter loops.
    void start();

    /// Releases a second's worth of each type at once, after its delay, but no more than its duration has frames.
    void burst();

    std::size_t particleCount() const;

    std::optional<Box> localBounds() const override { return std::nullopt; }
    bool hits(Point) const override { return false; }
    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

private:
    struct Sprite {
        Particle particle;
        std::size_t picture;
    };

    struct Stream {
        Emission emission;
        std::vector<std::shared_ptr<Picture>> pictures;
        std::vector<Sprite> sprites;
    };

    void run(Stream& stream);
    void release(Stream& stream, int count, const EmitterPose& from);
    void dropSpentParticles();

    Random& random_;
    std::vector<Stream> streams_;
    bool loops_;
    Task frames_;
};

} // namespace duskhold
