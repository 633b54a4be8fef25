#pragma once

#include "base/time.h"
#include "platform/sound_file.h"

#include <memory>
#include <vector>

namespace duskhold::platform {

/// A whole sound, decoded and held by the device that made it.
class Clip;

/// One sound on its way to the mixer. It starts paused, and stops when it is destroyed.
class Voice {
public:
    /// A streamed voice stays unbroken as long as it is fed this often.
    static constexpr Millis feedInterval = 250ms;

    virtual ~Voice() = default;

    virtual void setGain(double gain) = 0;
    virtual void setPaused(bool paused) = 0;

    /// Decodes as much of a stream as has been played.
    virtual void feed() = 0;

    /// True while the mixer is still taking samples from it.
    virtual bool isSounding() const = 0;
};

/// The mixer and what it plays into. It knows no clock: fades and the order of things are the caller's.
class AudioDevice {
public:
    static constexpr int loopbackRate = 44100;

    /// The default sound card; null when there is none.
    static std::unique_ptr<AudioDevice> openSpeakers();

    /// A device that plays into `mix` instead of a sound card.
    static std::unique_ptr<AudioDevice> openLoopback();

    std::shared_ptr<const Clip> decode(SoundFile file);
    std::unique_ptr<Voice> play(std::shared_ptr<const Clip> clip);
    std::unique_ptr<Voice> stream(SoundFile file);

    /// Stops the mixer's thread, which otherwise wakes many times a second to mix silence, and starts it again.
    void setPaused(bool paused);

    /// The next stretch of a loopback device's output, left and right interleaved.
    std::vector<float> mix(Millis length);

    class Context;
    explicit AudioDevice(std::shared_ptr<const Context> context) : context_(std::move(context)) {}

private:
    // Shared with every clip and voice, so that they may outlive the device.
    std::shared_ptr<const Context> context_;
};

} // namespace duskhold::platform
