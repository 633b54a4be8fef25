/*
 * Sets up the virtual display on first use and starts the measured programs on it. The constructor
 * waits for the server's display number and puts it into this process's environment, from which
 * start() builds the environment of each program. The server and the folder therefore last as long
 * as the single instance does.
 */
#include "bench/testbed.h"

#include "base/text.h"

#include <unistd.h>

namespace duskhold::bench {

namespace fs = std::filesystem;

const Testbed& Testbed::instance() {
    static const Testbed testbed;
    return testbed;
}

Testbed::Testbed()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}),
      folder_(fs::temp_directory_path() / ("duskhold-bench-" + std::to_string(getpid()))) {
    // The server writes the number it has picked to its standard output, perhaps in pieces, so
    // only the newline tells that it is whole: "99" and a newline become ":99".
    std::string display = ":";
    while (!display.ends_with('\n'))
        display += server_.read(1min);
    setenv("DISPLAY", std::string(trim(display)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    fs::create_directories(folder_);
}

Testbed::~Testbed() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::unique_ptr<Process> Testbed::startGame() const {
    return start({DUSKHOLD_GAME, "--documents", folder_ / "game"});
}

std::unique_ptr<Process> Testbed::startFloor() const {
    return start({DUSKHOLD_FLOOR, fs::path(DUSKHOLD_ASSETS) / titleBackdrop});
}

double Testbed::floorMegabytes() const {
    const auto floor = startFloor();
    awaitFirstFrame(*floor);
    // Read while the floor is still running, since its entry under /proc goes with it.
    return peakMegabytes(floor->id());
}

std::unique_ptr<Process> Testbed::start(std::vector<std::string> command) const {
    std::vector<std::string> environment{"LD_PRELOAD=" DUSKHOLD_FRAME_PROBE};
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    return std::make_unique<Process>(std::move(command), std::move(environment));
}

void awaitFirstFrame(Process& program) {
    if (program.read(1min).empty())
        throw std::runtime_error("no frame was presented");
}

} // namespace duskhold::bench
