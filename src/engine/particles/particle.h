#pragma once

#include "engine/display/transform.h"
#include "engine/particles/particle_type.h"

namespace duskhold {

class Random;

/// Where an emitter releases its particles. Those already released keep their own.
struct EmitterPose {
    Point position;
    double rotation = 0;
    double scale = 1; ///< Of their size and of all the distances they cover.
};

/// One particle. Chance decides only its birth; all that follows is a function of its age, so it needs no step and
/// looks the same however time is cut into frames.
class Particle {
public:
    Particle(const ParticleType& type, const EmitterPose& pose, Millis birth, Random& random);

    /// True once its life is over or it has faded out.
    bool isOver(Millis now) const { return now >= death_; }

    /// Its picture's box in its own units, and the map from those to the emitter's.
    Box box() const;
    Transform placement(Millis now) const;
    Color color(Millis now) const;

private:
    double peakAlpha() const;

    const ParticleType* type_;
    Millis birth_;
    Millis death_;
    double emitterScale_;
    Point start_;
    Point velocity_;
    double alpha_;
    double scale_;
    double rotation_;
};

} // namespace duskhold
