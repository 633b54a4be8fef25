#pragma once

#include "bench/process.h"

#include <filesystem>
#include <memory>

namespace duskhold::bench {

inline constexpr auto titleBackdrop = "images/image_background_splash2.jpg";

/// What the measured programs run on in place of a desk: a virtual X server, a sound card that plays in real time into
/// nothing, and an empty folder. The first use makes it, and points this process at it as well.
class Testbed {
public:
    static const Testbed& instance();

    /// The real game and the floor. Each writes a byte for every frame that it presents.
    std::unique_ptr<Process> startGame() const;
    std::unique_ptr<Process> startFloor() const;

    /// The most memory that the floor takes.
    double floorMegabytes() const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    Testbed();
    ~Testbed();

    std::unique_ptr<Process> start(std::vector<std::string> command) const;

    Process server_;
    std::filesystem::path folder_;
};

/// Throws when none comes.
void awaitFirstFrame(Process& program);

} // namespace duskhold::bench
