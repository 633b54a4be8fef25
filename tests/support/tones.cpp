/*
 * Writes test tones as 16-bit stereo, and measures how much of one pitch a mix holds by
 * correlating the two. Both directions share the rate, the amplitude and the phase formula, so
 * changing one of these keeps them in step.
 */
#include "support/tones.h"

#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

namespace duskhold {
namespace {

constexpr std::uint32_t rate = 44100;
constexpr double amplitude = 0.1; // Seven at once stay clear of the mixer's limiter.

double phase(double hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
}

// Writes each field's bytes as they lie in memory, so the header depends on the exact type of each
// argument and on a little-endian machine.
template <class... Fields>
void put(std::ostream& out, Fields... fields) {
    (out.write(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
}

} // namespace

void writeTones(const std::filesystem::path& file, std::initializer_list<Tone> tones) {
    std::vector<std::int16_t> samples;
    for (const auto& [hertz, length] : tones)
        for (std::size_t frame = 0; frame < length / 1s * rate; ++frame)
            samples.insert(samples.end(), 2, static_cast<std::int16_t>(32767 * amplitude * sin(phase(hertz, frame))));

    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    constexpr std::uint16_t pcm = 1, channels = 2, frameBytes = 4, bits = 16;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data chunk
    // head make 36, then the samples.
    put(out << "RIFF", 36 + bytes);
    put(out << "WAVEfmt ", std::uint32_t{16}, pcm, channels, rate, rate * frameBytes, frameBytes, bits);
    put(out << "data", bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

double loudness(std::span<const float> samples, double hertz) {
    const std::size_t frames = samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame)
        sum += std::polar(1.0, phase(hertz, frame)) * double{samples[2 * frame]};
    // Only the left channel is summed. A sine of height 0.1 adds up to 0.05 a frame, and doubling
    // that and dividing by the amplitude gives 1. With no frames the result is NaN.
    return 2 * std::abs(sum) / static_cast<double>(frames) / amplitude;
}

} // namespace duskhold
