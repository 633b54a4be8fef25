/*
 * Plays sounds through OpenAL, from clips decoded in full or from files decoded piece by piece as
 * they play, into a sound card or into memory. The device shares its context with each clip and
 * voice it makes, and the last owner to go closes both context and device. Calls on buffers and
 * sources act on the thread's current context, so it has to be entered before them. A voice starts
 * paused, and a streamed one needs feed called regularly to refill its buffers.
 */
#include "platform/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace duskhold::platform {

class AudioDevice::Context {
public:
    // Takes ownership of the device, even when no context can be made on it. A null device gives a
    // context that is not open.
    Context(ALCdevice* device, const ALCint* attributes)
        : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {}

    ~Context() {
        if (context_) {
            // OpenAL wants a context released before it is destroyed, and destroyed before its
            // device is closed.
            alcSetThreadContext(nullptr);
            alcDestroyContext(context_);
        }
        if (device_)
            alcCloseDevice(device_);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_; }

    /// OpenAL's calls go to whichever context is current, and a process may hold several.
    void enter() const { alcSetThreadContext(context_); }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

namespace {

using SharedContext = std::shared_ptr<const AudioDevice::Context>;

void upload(ALuint buffer, const std::vector<std::int16_t>& samples, const SoundFile& file) {
    // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, so 176400 bytes.
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.sampleRate());
}

std::unique_ptr<AudioDevice> openDevice(ALCdevice* device, const ALCint* attributes) {
    auto context = std::make_shared<const AudioDevice::Context>(device, attributes);
    // On failure the context goes out of scope here and closes the device, if there was one.
    return context->isOpen() ? std::make_unique<AudioDevice>(std::move(context)) : nullptr;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Having no sound card is no fault, but ALSA and OpenAL would fill the terminal with it.
void hushSoundLibraries() {
    // Without overwriting, so that a level already set in the environment still holds.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // Looked up, since it is OpenAL's business whether ALSA is used at all.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

} // namespace

class Clip {
public:
    Clip(SharedContext context, SoundFile& file) : context_(std::move(context)) {
        // In pieces, since the length that a damaged header claims can be anything.
        std::vector<std::int16_t> samples;
        for (auto piece = file.read(1s); !piece.empty(); piece = file.read(1s))
            samples.insert(samples.end(), piece.begin(), piece.end());
        // Entered after the decoding, just before the first call that needs it.
        context_->enter();
        alGenBuffers(1, &buffer_);
        upload(buffer_, samples, file);
    }

    ~Clip() {
        context_->enter();
        alDeleteBuffers(1, &buffer_);
    }

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    ALuint buffer() const { return buffer_; }

private:
    SharedContext context_;
    ALuint buffer_ = 0;
};

namespace {

// What both kinds of voice share. Calls on the source take its name from id(), which enters the
// context first. A derived class must call releaseBuffers in its destructor, while its buffers
// still exist.
class Source : public Voice {
public:
    explicit Source(SharedContext context) : context_(std::move(context)) {
        context_->enter();
        alGenSources(1, &id_);
        // Stereo goes to the speakers as it was mixed, not through virtual ones.
        alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    // The context was made current by releaseBuffers in the derived destructor.
    ~Source() override { alDeleteSources(1, &id_); }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void setGain(double gain) override { alSourcef(id(), AL_GAIN, static_cast<ALfloat>(gain)); }

    void setPaused(bool paused) override {
        // Playing a source that already plays would start it from the beginning, and a stopped one
        // has finished or run dry. So a resume acts on new and paused sources, and leaves a dry
        // stream to feed.
        const ALint state = query(AL_SOURCE_STATE);
        if (paused)
            alSourcePause(id());
        else if (state == AL_INITIAL || state == AL_PAUSED)
            alSourcePlay(id());
        paused_ = paused;
    }

    bool isSounding() const override { return query(AL_SOURCE_STATE) == AL_PLAYING; }

protected:
    /// The source's name, ready for use in a call.
    ALuint id() const {
        context_->enter();
        return id_;
    }

    ALint query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id(), property, &value);
        return value;
    }

    bool isPaused() const { return paused_; }

    /// A buffer cannot be deleted while a source holds it.
    void releaseBuffers() {
        // Stopped first, since the buffer of a playing source cannot be changed. Setting buffer 0
        // also empties a stream's queue.
        alSourceStop(id());
        alSourcei(id(), AL_BUFFER, 0);
    }

private:
    SharedContext context_;
    ALuint id_ = 0;
    bool paused_ = true;
};

class ClipVoice final : public Source {
public:
    ClipVoice(SharedContext context, std::shared_ptr<const Clip> clip)
        : Source(std::move(context)), clip_(std::move(clip)) {
        alSourcei(id(), AL_BUFFER, static_cast<ALint>(clip_->buffer()));
    }

    ~ClipVoice() override { releaseBuffers(); }

    void feed() override {}

private:
    // Keeps the buffer alive while the source uses it; members are destroyed after the
    // destructor's body has let go of it.
    std::shared_ptr<const Clip> clip_;
};

class StreamVoice final : public Source {
public:
    StreamVoice(SharedContext context, SoundFile file) : Source(std::move(context)), file_(std::move(file)) {
        // The base constructor has already entered the context. Six buffers of 250 ms each give
        // 1.5 seconds in hand, and a shorter file leaves some of them unqueued.
        alGenBuffers(bufferCount, buffers_.data());
        for (const ALuint buffer : buffers_)
            enqueue(buffer);
    }

    ~StreamVoice() override {
        releaseBuffers();
        alDeleteBuffers(bufferCount, buffers_.data());
    }

    void feed() override {
        const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
        // The count is taken once: a buffer queued on a stopped source counts as played at once,
        // so asking again would throw out the new sound.
        for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id(), 1, &buffer);
            enqueue(buffer);
        }
        // A source that ran dry does not start again by itself. At the end of the file nothing is
        // queued any more, so it stays stopped.
        if (ranDry && !isPaused() && query(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(id());
    }

private:
    // Enough to play on while the event thread is busy for over a second.
    static constexpr int bufferCount = 6;

    void enqueue(ALuint buffer) {
        const auto samples = file_.read(feedInterval);
        // At the end of the file the buffer stays out of the queue, but remains in buffers_ to be
        // deleted with the rest.
        if (samples.empty())
            return;
        upload(buffer, samples, file_);
        alSourceQueueBuffers(id(), 1, &buffer);
    }

    SoundFile file_;
    std::array<ALuint, bufferCount> buffers_{};
};

} // namespace

// Every attribute list asks for no effect sends, which the game never uses: OpenAL would keep room for them in each of
// the hundreds of voices that it makes ready, most of a megabyte.

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
    hushSoundLibraries();
    // Pairs of a name and a value, closed by a single 0.
    constexpr std::array<ALCint, 5> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return openDevice(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    // The format must match what mix asks for: stereo floats at loopbackRate.
    constexpr std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT, //
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT, //
                                               ALC_FREQUENCY,
                                               loopbackRate, //
                                               ALC_MAX_AUXILIARY_SENDS,
                                               0,
                                               0};
    return openDevice(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

std::shared_ptr<const Clip> AudioDevice::decode(SoundFile file) {
    return std::make_shared<const Clip>(context_, file);
}

std::unique_ptr<Voice> AudioDevice::play(std::shared_ptr<const Clip> clip) {
    return std::make_unique<ClipVoice>(context_, std::move(clip));
}

std::unique_ptr<Voice> AudioDevice::stream(SoundFile file) {
    return std::make_unique<StreamVoice>(context_, std::move(file));
}

void AudioDevice::setPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context_->device());
}

std::vector<float> AudioDevice::mix(Millis length) {
    // A frame is one sample for each side, so two seconds make 88200 frames and 176400 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(length / 1s * loopbackRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(context_->device(), samples.data(), frames);
    return samples;
}

} // namespace duskhold::platform
