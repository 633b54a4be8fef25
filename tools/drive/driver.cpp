#include "drive/driver.h"

#include "engine/engine.h"

#include <utility>

namespace duskhold {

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

Driver::Driver(AppOptions options) : WatchedGame(std::move(options)), Pilot(game().engine) {
    system(SystemEvent::ApplicationStart);
}

} // namespace duskhold
