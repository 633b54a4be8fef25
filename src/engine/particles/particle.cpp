/*
 * Fixes a particle's start, velocity, alpha, scale and rotation at birth, then works out placement
 * and colour in closed form from its age. The pose's scale is kept apart and multiplied in last,
 * so maxScale limits the size before it. The type is read through a pointer on each call and must
 * outlive the particle.
 */
#include "engine/particles/particle.h"

#include "base/random.h"

#include <numbers>

namespace duskhold {
namespace {

/// The pull on a particle of weight 1, in units per second squared.
constexpr double gravity = 300;

// Y grows downwards: 0 degrees gives (0, -1) and 90 gives (1, 0).
Point heading(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), -std::cos(radians)};
}

double unitClamp(double value) {
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

Particle::Particle(const ParticleType& type, const EmitterPose& pose, Millis birth, Random& random)
    : type_(&type), birth_(birth), death_(birth + type.life), emitterScale_(pose.scale) {
    const auto varied = [&](double base, double variation) { return base + variation * random.unit(); };

    const double onRing = varied(0, 360);
    // A particle at the top of the ring, at 0, aims at 180, straight down to the centre; a spread
    // of 90 then fans from 135 to 225.
    const double aim = type.facesEmitter ? onRing + 180 : type.followsEmitterRotation ? pose.rotation : 0;
    const Point direction = heading(varied(aim - type.spread / 2, type.spread));
    start_ = pose.position + heading(onRing) * (type.ringRadius * pose.scale);
    velocity_ = direction * varied(type.speed, type.speedVariation);
    alpha_ = unitClamp(varied(type.alpha, type.alphaVariation));
    scale_ = varied(type.scale, type.scaleVariation);
    rotation_ = varied(type.rotation, type.rotationVariation);

    // Reads alpha_, so it must follow its assignment. With a peak of 1, a delay of 1 s and a
    // fadeOut of 2, the particle is over 1.5 s after birth even if its life is longer.
    if (type.fadeOut > 0)
        death_ = std::min<Millis>(death_, birth + type.fadeOutDelay + 1s * peakAlpha() / type.fadeOut);
}

Box Particle::box() const {
    const auto [width, height] = type_->size;
    return {-width / 2, -height / 2 - type_->referenceY, width, height};
}

Transform Particle::placement(Millis now) const {
    const ParticleType& type = *type_;
    const double age = (now - birth_) / 1s;

    // The integral of exp(speedChange * t) over the age; a speedChange of 0 would make it 0 / 0.
    // At -4 it nears 0.25, so a speed of 100 carries it no further than 25 units.
    const double travel = type.speedChange == 0 ? age : std::expm1(type.speedChange * age) / type.speedChange;
    const Point moved = velocity_ * travel + Point{0, type.weight * gravity * age * age / 2};
    const double shrunk = type.shrink * std::max(0.0, age - type.shrinkDelay / 1s);
    const double scale = std::clamp(scale_ + type.growth * age - shrunk, 0.0, type.maxScale) * emitterScale_;
    return Transform::placing(start_ + moved * emitterScale_, rotation_ + type.spin * age, scale, scale);
}

Color Particle::color(Millis now) const {
    const ParticleType& type = *type_;
    const double age = (now - birth_) / 1s;
    const double fadingFor = age - type.fadeOutDelay / 1s;
    const auto [red, green, blue] = type.colorDrift;
    // The peak is held to 1 before the fade is taken off, so an alpha that would have reached 1.5
    // starts to fade at once.
    return {unitClamp(type.tint.r + red * age), unitClamp(type.tint.g + green * age),
            unitClamp(type.tint.b + blue * age),
            unitClamp(fadingFor < 0 ? alpha_ + type.fadeIn * age : peakAlpha() - type.fadeOut * fadingFor)};
}

double Particle::peakAlpha() const {
    return unitClamp(alpha_ + type_->fadeIn * (type_->fadeOutDelay / 1s));
}

} // namespace duskhold
