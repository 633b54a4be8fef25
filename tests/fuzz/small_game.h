#pragma once

#include "drive/driver.h"
#include "support/folders.h"

namespace duskhold {

/// The whole game in a city of a few events and without its sounds and larger pictures, which makes it quick enough to
/// start anew for every input. Fill its documents folder and change its options, then launch it.
class SmallGame {
public:
    SmallGame();

    /// One document serves as all nine data files, since each takes only the rows of its own name.
    void useData(std::string_view xml) const;

    void write(const std::string& document, std::string_view bytes) const;

    /// Starts the game, in place of any that is running, and waits for the title screen.
    void launch();

    void enter(const std::string& scene);

    /// Lets a random player loose. The seed is fixed, so that an input that finds a fault finds it again.
    void play(int steps);

    Game& game() { return driver->game(); }

    TemporaryFolder documents;
    AppOptions options;
    std::optional<Driver> driver;
};

} // namespace duskhold
