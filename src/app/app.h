#pragma once

#include "app/options.h"
#include "screens/game.h"

#include <memory>

namespace duskhold {

/// One whole game, without a window: making it is the start-up, after which the title screen is on its way. Whoever
/// made it then runs `game().engine`.
class App {
public:
    explicit App(AppOptions options);
    ~App();

    Game& game();

    /// The settings as the console changes them; the screens only read them.
    Settings& settings();

private:
    struct Modules;
    std::unique_ptr<Modules> modules_;
};

} // namespace duskhold
