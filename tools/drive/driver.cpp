/*
 * Swaps the sound and address callbacks in the game's options for ones that fill lists, and puts a
 * pilot on that same game's engine.
 */
#include "drive/driver.h"

#include "engine/engine.h"
#include "platform/http.h"

#include <thread>
#include <utility>

namespace duskhold {

// The callbacks hold `this`. heard_ and opened_ are declared before app_, so both lists exist
// before the game can add to them.
WatchedGame::WatchedGame(AppOptions options) : app_(watching(std::move(options))) {}

AppOptions WatchedGame::watching(AppOptions options) {
    options.openAddress = [this](const std::string& address) { opened_.push_back(address); };
    options.onSoundStart = [this](const std::string& file) { heard_.push_back(file); };
    return options;
}

std::vector<std::string> WatchedGame::heard() {
    return std::exchange(heard_, {});
}

std::vector<std::string> WatchedGame::opened() {
    return std::exchange(opened_, {});
}

// WatchedGame is built first, so the engine exists when Pilot takes its reference.
Driver::Driver(AppOptions options) : WatchedGame(std::move(options)), Pilot(game().engine) {
    system(SystemEvent::ApplicationStart);
}

// Polls once even when nothing is in flight, and steps no frame while it waits.
bool Driver::settle() {
    platform::Http& http = game().http;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (http.poll(); !http.idle() && std::chrono::steady_clock::now() < deadline; http.poll())
        std::this_thread::sleep_for(2ms);
    return http.idle();
}

} // namespace duskhold
