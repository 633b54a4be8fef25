#pragma once

#include "drive/driver.h"
#include "rules/session.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace duskhold {

/// A whole game with a documents folder of its own. Change `options`, then launch it. A test that ends with an error
/// dialog on the screen fails.
class GameFixture : public testing::Test {
protected:
    GameFixture();
    void TearDown() override;

    /// Before launching: the data files in this folder of tests/ take the place of the shipped ones of their names.
    void useData(std::string_view folder);

    /// Starts the game, in place of any that is running, and waits for the title screen.
    void launch();

    /// A new survivor in slot 1 who has seen every help picture, for the test to change. Launches if need be.
    SessionRecord& newSurvivor();

    /// Goes straight to a scene, and waits until it takes touches.
    void enter(const std::string& scene);

    /// Expects the error dialog, with these words in it, and closes it.
    void expectError(std::string_view words);

    /// What the slot's file holds now.
    std::optional<SessionRecord> saved(int slot = 1);

    Game& game() { return driver->game(); }
    SessionRecord& session() { return game().session(); }

    TemporaryFolder documents;
    TemporaryFolder ownAssets;
    AppOptions options;
    std::vector<std::string> log;
    std::optional<Driver> driver;
};

} // namespace duskhold
